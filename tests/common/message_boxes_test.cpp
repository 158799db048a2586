#include "common/misc.h"
#include "platform/message_box.h"
#include "tests/support/testing.h"

#include <vector>

namespace vexo::test {
namespace {

class MessageBoxes : public testing::Test {
protected:
    MessageBoxes() { misc.myMessagesCaption = "VEXO"; }

    TFDMisc misc;
    std::vector<MessageBox> shown;
    MessageBox::Answer answer = MessageBox::Answer::Ok;
    ScopedMessagePresenter presenter{[this](const MessageBox& box) {
        shown.push_back(box);
        return answer;
    }};
};

TEST_F(MessageBoxes, AnAlertIsShownOnlyWithAnOkButton) {
    misc.myAlert("hidden", "", TMiscDialogTypes::qstn_YesNo_FBtn);
    misc.myInformation("hidden", "", TMiscDialogTypes::qstn_YesNo_SBtn);
    misc.show_MyAlert("shown");
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, "shown");
    EXPECT_EQ(shown[0].caption, "VEXO");
    EXPECT_EQ(shown[0].icon, MessageBox::Icon::None);
}

TEST_F(MessageBoxes, InformationHasItsCaptionOnlyWhileThereIsAnOwner) {
    {
        QObject window;
        misc.SetOwner_HWND(&window);
        misc.show_MyInfo("owned");
        EXPECT_EQ(shown.at(0).owner, &window);
        EXPECT_EQ(shown.at(0).caption, "VEXO");
    }
    misc.show_MyInfo("orphaned");
    EXPECT_EQ(shown.at(1).owner, nullptr);
    EXPECT_EQ(shown.at(1).caption, "");
}

TEST_F(MessageBoxes, OnlyAPressedYesCountsAsYes) {
    answer = MessageBox::Answer::Yes;
    EXPECT_TRUE(misc.show_MyQuestion_Def_No("?"));
    EXPECT_EQ(shown.back().buttons, MessageBox::Buttons::YesNoDefaultNo);
    for (const auto refusal : {MessageBox::Answer::No, MessageBox::Answer::Nobody}) {
        answer = refusal;
        EXPECT_FALSE(misc.show_MyQuestion_Def_Yes("?"));
        EXPECT_EQ(shown.back().buttons, MessageBox::Buttons::YesNoDefaultYes);
    }
}

} // namespace
} // namespace vexo::test
