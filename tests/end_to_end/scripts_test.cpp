#include "common/error_codes.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QTimer>

namespace vexo::test {
namespace {

using client::TScriptType;

constexpr int refusal = -111005;

class Scripts : public testing::Test, protected ConnectedRig {
protected:
    Scripts() {
        engine.OnBeforeScriptExecute = [this] { events.append("start"); };
        engine.OnScriptRowExecute = [this](int row, int code, const QString& input, const QString&) {
            events.append(QString("row %1 %2 '%3'").arg(row).arg(code).arg(input));
        };
        engine.OnAfterScriptExecute = [this] { events.append("end"); };
        engine.OnError = [this](int code, const QString&) { events.append(QString("error %1").arg(code)); };
    }

    int run(const QString& script) {
        events.clear();
        return engine.execute_Script_V1(TScriptType::KS, script);
    }

    QStringList events;
};

TEST_F(Scripts, SellAReceipt) {
    EXPECT_EQ(run("48,1\t7362\t1\r\n"
                  "*2,items\r\n"
                  "49,Pâine\\t1\\t2.50\\t1.000\\t\\t\\t0\\tbuc\r\n"
                  ":items\r\n"
                  "53,0[TAB]5.00\r\n"
                  "56"),
              err::none);
    EXPECT_EQ(device.commands(), QList({48, 49, 49, 53, 56}));
    EXPECT_EQ(device.state()->day.total(), 500);
    EXPECT_TRUE(device.paper().contains("Pâine"));
    EXPECT_EQ(events.last(3), QStringList({"row 4 0 '0\t5.00'", "row 5 0 ' '", "end"}));
    EXPECT_TRUE(engine.last_AnswerList().startsWith("0\r\n"));
}

TEST_F(Scripts, AFailedRowIsReportedAndTheNextScriptStartsAfresh) {
    device.every(46).refuse(refusal);
    EXPECT_EQ(run("stop_after_error:false\n46\n45"), err::none);
    engine.cancel_Loop();

    device.clearRecords();
    EXPECT_EQ(run("45,\n46\n45"), refusal);
    EXPECT_EQ(device.requests(), QList<sim::Request>({{45, "\t"}, {46, ""}}));
    EXPECT_EQ(events, QStringList({"start", "row 0 0 ' '", "row 1 -111005 ' '", "end", "error -111005"}));
    EXPECT_EQ(engine.lastError_Code(), refusal);
}

TEST_F(Scripts, ARunStoppedByAnErrorBitIsNoSuccess) {
    device.setStatusBit(2, 0);
    EXPECT_EQ(run("45\n46"), err::statusBitsRaised);
    EXPECT_EQ(engine.lastError_Code(), err::statusBitsRaised);
    EXPECT_EQ(device.commands(), QList({45}));
}

TEST_F(Scripts, AreRefusedWhenTheyCannotRun) {
    EXPECT_EQ(engine.execute_Script_V1(TScriptType::NSPrint, "45"), err::scriptEngineNotSupported);
    EXPECT_EQ(engine.lastError_Code(), err::none);
    EXPECT_EQ(run(""), err::scriptEmpty);
    EXPECT_EQ(events, QStringList("error -33009"));

    device.next(45).fail(sim::Fault::HangUpBefore);
    EXPECT_NE(run("45\n46"), err::none);
    EXPECT_EQ(run("45"), err::inputOutput);
    EXPECT_EQ(events, QStringList("error -10"));

    engine.close_Connection();
    EXPECT_EQ(run("45"), err::deviceNotConnected);
    EXPECT_EQ(events, QStringList());
    EXPECT_EQ(engine.lastError_Code(), err::deviceNotConnected);
}

TEST_F(Scripts, CancelReachesAPauseAndAnEndlessLoop) {
    // Without an event to answer, the request can only arrive through the interpreter's own dispatching.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [this] {
        if (!events.isEmpty() && events.last().startsWith("row"))
            engine.cancel_Loop();
    });
    stopper.start(20);
    for (const char* script : {"45\n#3600000\n46", "45\n:top\ngoto:top\n46"})
        EXPECT_EQ(run(script), err::scriptInterrupted) << script;
    EXPECT_EQ(device.commands(), QList({45, 45}));
}

TEST_F(Scripts, ASecondScriptIsRefusedWithoutDisturbingTheFirst) {
    device.every(46).refuse(refusal);
    QList<int> nested;
    engine.OnScriptRowExecute = [&](auto&&...) {
        nested.append(engine.execute_Script_V1(TScriptType::KS, "44"));
    };
    EXPECT_EQ(run("stop_after_error:false\n46\n45"), err::none);
    EXPECT_EQ(nested, QList({err::busy, err::busy}));
    EXPECT_EQ(device.commands(), QList({46, 45}));
}

TEST_F(Scripts, WithoutADisplayAMessageIsWrittenOutAndAQuestionEndsTheRun) {
    EXPECT_EQ(run("stop_after_error:false\n^Change the roll\n45\nexit_question:no:Stop?\n46"),
              err::notSupported);
    EXPECT_EQ(device.commands(), QList({45}));
    EXPECT_TRUE(bus.engineOutput().contains("Change the roll"));
}

TEST_F(Scripts, AnEmptyFormatFailsItsRowAndLeavesTheDatesWhole) {
    // Moved by a second, the date is written again in the formats that the engine then has.
    const QString sendDate = "var:datetime:due:05.03.2024 09:07:03\n"
                             "incdate:due:sec:1\n"
                             "set:datetime:from:due";
    device.every(61).answer("0\t");
    for (const char* row : {"set:short_date_format:", "set:long_date_format:", "set:short_time_format:",
                            "set:long_time_format:"}) {
        EXPECT_EQ(run(row), err::general) << row;
        EXPECT_EQ(run(sendDate), err::none) << row;
        EXPECT_EQ(device.texts(61).last(), "05.03.2024 09:07:04") << row;
    }
}

TEST_F(Scripts, AControlCharacterRightBehindTheCommandReachesTheDevice) {
    const struct {
        const char* line;
        QString sent;
    } cases[] = {
        {"45,[\\1B]x", "\x1Bx\t"},
        {"45,[\\1B][\\07]x[\\1B]", "\x1B\ax\x1B\t"},
        {"45, [\\1B]x", "\x1Bx\t"},
        {"45,[TAB]x", "\tx\t"},
        {"var:integer:one:1\nif:one:=:one:45,[\\1B]x", "\x1Bx"},
        {"45,[\\1B]", "\x1B\t"},
    };
    for (const auto& [line, sent] : cases) {
        device.clearRecords();
        EXPECT_EQ(run(line), err::none) << line;
        EXPECT_EQ(device.texts(45), QStringList(sent)) << line;
    }
}

TEST_F(Scripts, ReachTheTrackingLogWithoutPasswords) {
    ASSERT_EQ(engine.set_TrackingMode(true), err::none);
    run("48,1\\t7362\\t1\nvar:string:login:1\\t7362\\t1\\t\n48{login}");
    const QByteArray log = contentsOf(engine.trackingMode_Path() + engine.trackingMode_FileName());
    EXPECT_TRUE(log.contains("48,1\\t****\\t1\r\nvar:string:login:***")) << log.constData();
    EXPECT_FALSE(log.contains("7362"));
}

} // namespace
} // namespace vexo::test
