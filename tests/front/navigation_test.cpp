#include "front/forms/navigation.h"
#include "front/language/translatables.h"
#include "front/pages/page.h"
#include "tests/front/front_rig.h"

#include <QTreeWidget>

namespace vexo::test {
namespace {

class Navigation : public testing::TestWithParam<const char*>, public LoggedInFront {
protected:
    Navigation() : LoggedInFront(GetParam()) {}

    std::span<const front::Node> nodes() const { return front::nodesOf(dataM.link.profile()); }
};

INSTANTIATE_TEST_SUITE_P(BothForms, Navigation, testing::Values("KT-71", "NS-37"));

TEST_P(Navigation, EveryNodeShowsItsPageWithinTheWindowsWidthAndReadsItWithoutTrouble) {
    // Half as long again, as in Romanian.
    for (const front::Translatable& control : front::controlsOf(form()))
        if (control.setText)
            control.setText(control.text + control.text.left(control.text.size() / 2));

    for (const front::Node& node : nodes()) {
        goTo(node.caption);
        EXPECT_EQ(activePage(), node.page);
        const QWidget* page = form().activePage();
        EXPECT_LE(page->width(), page->parentWidget()->width()) << node.page;
    }
    EXPECT_LE(form().width(), 1024);
    EXPECT_LE(form().height(), 768);
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(errorLog(), "");
}

TEST_P(Navigation, TheTreeIsGreyedWithABusyCursorWhileAnActionRunsAndComesBackAfterIt) {
    auto& tree = find<QTreeWidget>("tvMain");
    const auto looks = [&tree] { return std::pair(tree.isEnabled(), tree.viewport()->cursor().shape()); };
    std::pair<bool, Qt::CursorShape> reading;
    sim::Hold hold = device.next(62).hold();
    when([&hold] { return hold.reached(); },
         [&] {
             reading = looks();
             hold.release();
         });
    goTo("Date and time");
    EXPECT_EQ(reading, std::pair(false, Qt::BusyCursor));
    EXPECT_EQ(looks(), std::pair(true, Qt::ArrowCursor));
    EXPECT_TRUE(tree.hasFocus());

    std::pair<bool, Qt::CursorShape> failing;
    dataM.actions.run("test", [&] {
        failing = looks();
        throw std::runtime_error("broken");
    });
    EXPECT_EQ(failing, std::pair(false, Qt::BusyCursor));
    EXPECT_EQ(looks(), std::pair(true, Qt::ArrowCursor));
    EXPECT_TRUE(tree.hasFocus());
}

TEST_P(Navigation, TheClientVersionWithholdsTheServicePages) {
    dataM.ClientVer = true;
    QStringList withheld;
    for (const front::Node& node : nodes()) {
        goTo("Connect");
        goTo(node.caption);
        if (activePage() == "tsClientVersion")
            withheld.append(node.caption);
    }
    EXPECT_EQ(withheld, dataM.link.isCurrencyPrinter()
                            ? (QStringList{"VATs", "Fiscalization", "Service settings"})
                            : (QStringList{"Fiscalization", "Service settings", "Anaf upload"}));
}

TEST_P(Navigation, TheStatusPageShowsTheBitsOfTheLastAnswerWithTheModelsOwnTexts) {
    device.setStatusBit(2, 1);
    click("mmRefresh");
    device.clearRecords();
    goTo("Device status");
    EXPECT_TRUE(device.commands().isEmpty());
    EXPECT_TRUE(isTicked("chbx_S2_1"));
    EXPECT_TRUE(isTicked("chbx_S5_3"));
    click("chbx_S1_2");
    EXPECT_FALSE(isTicked("chbx_S1_2"));

    for (quint8 byte = 0; byte < 8; ++byte)
        for (quint8 bit = 0; bit < 8; ++bit)
            EXPECT_EQ(text(QString("chbx_S%1_%2").arg(byte).arg(bit)),
                      dataM.link.CSFP_ROU.get_SBit_Description(byte, bit));
}

} // namespace
} // namespace vexo::test
