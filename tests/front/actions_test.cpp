#include "front/core/errors.h"
#include "front/widgets/button.h"
#include "front/widgets/controls.h"
#include "front/widgets/gauge.h"
#include "front/widgets/layouts.h"
#include "platform/folders.h"
#include "tests/front/front_rig.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace vexo::test {
namespace {

using front::Command;

TEST(Actions, WhileOneWaitsForTheDeviceNothingElseStarts) {
    LoggedInFront front;
    sim::Hold hold = front.device.next(61).hold();
    const QString date = front.text("dtpDate");
    front.when([&hold] { return hold.reached(); },
               [&] {
                   EXPECT_FALSE(front.isEnabled("bbtnGetDateECR"));
                   EXPECT_FALSE(front.isEnabled("tvMain"));
                   front.click("mmRefresh");
                   front.press("dtpDate", Qt::Key_Up);
                   front.press("dtpDate", Qt::Key_Down);
                   front.press("dtpDate", Qt::Key_Down);
                   hold.release();
               });
    front.click("bbtnSetDateECR");

    EXPECT_EQ(front.device.commands(), QList{61});
    EXPECT_EQ(front.activePage(), "tsDateTime");
    EXPECT_EQ(front.text("dtpDate"), date);
    EXPECT_TRUE(front.isEnabled("bbtnGetDateECR"));
}

TEST(Actions, ClosingTheWindowWaitsForTheRunningOne) {
    LoggedInFront front;
    sim::Hold hold = front.device.next(61).hold();
    front.when([&hold] { return hold.reached(); },
               [&] {
                   EXPECT_FALSE(front.fmMain->close());
                   hold.release();
               });
    front.click("bbtnSetDateECR");

    EXPECT_EQ(front.takeMessages(), QStringList{"The data was saved in the device."});
    EXPECT_TRUE(eventually([&front] { return !front.fmMain->isVisible(); }));
    EXPECT_TRUE(front.bus.engineEnds());
}

TEST(Actions, StopEndsTheRunningLoopAndNoLaterOne) {
    User user;
    front::ActionRunner actions;
    QWidget window;
    front::Button* stop = front::Button::forStop(actions, "stop", "Stop");
    int runs = 0;
    front::Button* start = front::Button::forAction(actions, "start", "Start", [&] {
        runs += actions.keepGoing() ? 1 : 0;
        stop->setAvailable(true);
        user.when([] { return true; }, [&user] { user.click("stop"); });
        while (actions.keepGoing()) {
        }
    });
    window.setLayout(front::row({start, stop}));
    window.show();

    user.click("start");
    actions.requestStop();
    user.click("start");
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(user.isEnabled("stop"));
}

TEST(Actions, AnExceptionIsLoggedUnderTheRoutinesName) {
    User user;
    front::ActionRunner actions;
    const auto failing = [] { throw front::Error("Preţ"); };
    actions.run("nowhereToLog", failing);
    EXPECT_TRUE(user.takeMessages().value(0).contains("_LOG.txt"));

    QDir().mkpath(documentsFolder());
    actions.run("quiet", failing);
    actions.run("loud", failing, front::OnFailure::Show);
    actions.run("refused", [] { front::logged("inner", [] { throw front::InputError("No tabs"); }); });
    EXPECT_EQ(user.takeMessages(), (QStringList{"Preţ", "No tabs"}));
    EXPECT_EQ(
        FrontRig::errorLog().replace(QRegularExpression(R"(\d\d\.\d\d\.\d{4}( \d\d:\d\d:\d\d)?)"), "<now>"),
        "<now>:Exception in method \"quiet\":Preţ\r\n<now>:Exception in method \"loud\":Preţ\r\n");
}

TEST(Actions, AWrongEntryIsRejectedOnceWhenItsEditIsLeft) {
    User user;
    QWidget window;
    QLineEdit* first = front::makeEdit("first");
    QLineEdit* second = front::makeEdit("second");
    for (QLineEdit* edit : {first, second})
        front::checkOnLeaving(edit, [](const QString& text) { return text == "1" ? "" : "Not one"; });
    window.setLayout(front::row({first, second}));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    user.type("first", "2");
    user.press("first", Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(user.takeMessages(), QStringList{"Not one"});
    EXPECT_EQ(user.text("first"), "");
    EXPECT_TRUE(first->hasFocus());
}

TEST(DeviceLink, TellsARefusalFromALostLinkAndNeverTurnsAWriteIntoARead) {
    LoggedInFront front;
    front::DeviceLink& link = front.dataM.link;
    EXPECT_TRUE(link.writeParameter("Footer", 3, ""));
    EXPECT_TRUE(link.writeParameter("Footer", 4, "[abc]"));
    EXPECT_EQ(front.device.texts(255), (QStringList{"Footer\t3\t \t", "Footer\t4\t \t"}));

    const front::Answer refused = link.readParameter("NoSuchParameter");
    EXPECT_TRUE(refused.isRefusal());
    EXPECT_FALSE(link.isLost());
    EXPECT_EQ(front.statusText(), refused.message);
    EXPECT_TRUE(link.execute(Command::ReadDateTime));
    EXPECT_EQ(front.statusText(), "");

    front.dataM.ShowErr = true;
    front.device.unplug();
    const front::Answer lost = link.execute(Command::ReadDateTime);
    EXPECT_FALSE(lost);
    EXPECT_FALSE(lost.isRefusal());
    EXPECT_EQ(front.takeMessages(), QStringList{lost.message});
}

TEST(DeviceLink, AnNs64sProgressMovesTheGaugeAndStopCancelsTheEnginesLoop) {
    LoggedInFront front("NS-64");
    for (int receipt = 0; receipt < 5; ++receipt)
        front.device.sell("Bread", "2.50");
    front::DeviceLink& link = front.dataM.link;
    const std::unique_ptr<QProgressBar> gauge(front::makeGauge("gauge", link.firstProgress));
    int lines = 0;
    QObject::connect(&link, &front::DeviceLink::journalLine, gauge.get(), [&] {
        ++lines;
        EXPECT_TRUE(gauge->isVisible());
        front.dataM.actions.requestStop();
    });

    front::Answer answer;
    front.dataM.actions.run("read", [&] {
        link.CSFP_ROU.put_JEDocumentType(client::TDocumentTypes::ejdt_All);
        link.CSFP_ROU.put_DocumentNumber_StartValue(1);
        link.CSFP_ROU.put_DocumentNumber_EndValue(5);
        int count = 0;
        answer = link.call([&] { return link.CSFP_ROU.get_Documents_ByNumbersRange(count); });
    });
    EXPECT_EQ(answer.code, -33031);
    EXPECT_GE(lines, 1);
    EXPECT_FALSE(gauge->isVisible());
}

} // namespace
} // namespace vexo::test
