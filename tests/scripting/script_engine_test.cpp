#include "scripting/client_script.h"
#include "tests/scripting/fixtures.h"

#include <QRegularExpression>

namespace vexo::test {
namespace {

using namespace std::chrono_literals;
using enum TEngineStatus;

constexpr int refusal = -111005;

class ScriptEngine : public ScriptFixture {
protected:
    ScriptEngine() {
        simulator.every().answer("0\t");
        engine.OnBeforeScryptExecute = [this](int count, int index, const QString& row) {
            events.append(QString("start %1 %2 %3").arg(count).arg(index).arg(row));
        };
        engine.OnScriptRowExecute = [this](int index, int code, const QString& input, const QString& answer) {
            events.append(QString("command %1 %2 %3>%4").arg(index).arg(code).arg(input, answer));
        };
        engine.OnAfterScryptExecute = [this](bool success, int index, const QString& row) {
            events.append(QString("end %1 %2 %3").arg(success).arg(index).arg(row));
        };
    }

    QStringList events;
};

TEST_F(ScriptEngine, ReportsTheRunRowByRow) {
    engine.OnBeforeRowExecute = [&](int index, const QString& row) {
        events.append(QString("before %1 %2").arg(index).arg(row));
    };
    engine.OnAfterRowExecute = [&](bool success, int index, const QString& row) {
        events.append(QString("after %1 %2 %3").arg(success).arg(index).arg(row));
    };
    EXPECT_EQ(run(" var:byte:x:1|46{x}|44,1\\t|"), err::none);
    EXPECT_EQ(events, QStringList({"start 3 0 var:byte:x:1", "before 0 var:byte:x:1", "after 1 1 46{x}",
                                   "before 1 46{x}", "after 1 2 44,1\\t", "before 2 44,1\\t",
                                   "command 2 0 1\t>0\t", "after 1 2 ", "end 1 2 "}));
    EXPECT_EQ(engine.engineStatus(), es_SuccesfullyFinished);
}

TEST_F(ScriptEngine, AnEmptyScriptOnlyEnds) {
    EXPECT_EQ(run(""), err::scriptEmpty);
    EXPECT_EQ(events, QStringList("end 0 -1 "));
}

TEST_F(ScriptEngine, StopsAtARefusedCommandUnlessToldToGoOn) {
    simulator.every(49).answer("-111005\t");
    EXPECT_EQ(run("49,x|46"), refusal);
    EXPECT_EQ(events.mid(1), QStringList({"command 0 -111005 x>-111005\t", "end 0 1 46"}));
    EXPECT_EQ(engine.engineStatus(), es_StopOnError);

    EXPECT_EQ(run("stop_after_error: true|49,x|45|print:var:none|46"), err::none);
    EXPECT_EQ(sent(), QStringList({"49,x", "45,", "46,"}));
    EXPECT_EQ(run("stop_after_error:0|49,x"), refusal);
    EXPECT_EQ(run("stop_after_error:0|stop_after_error:True|49,x|45"), refusal);
}

TEST_F(ScriptEngine, ARunStoppedByAnErrorBitIsNoSuccess) {
    runOutOfPaper();
    EXPECT_EQ(run("45|46"), err::statusBitsRaised);
    EXPECT_EQ(sent(), QStringList("45,"));
    EXPECT_EQ(run("stop_after_error:false|45"), err::none);
}

TEST_F(ScriptEngine, JudgesAnAnswerByItsFirstField) {
    simulator.every().answer("NS-22\t1");
    EXPECT_EQ(run("90"), err::none);
    EXPECT_EQ(run("90,1\\t"), err::outputNotInteger);
    EXPECT_EQ(run("45"), err::outputNotInteger);
    simulator.every().answer("");
    EXPECT_EQ(run("45"), err::outputMissing);
}

TEST_F(ScriptEngine, ACommandGivenByAHandlerDoesNotHideTheFailure) {
    simulator.every(49).refuse(refusal);
    QString answerText;
    engine.OnScriptRowExecute = [&](auto...) { device.customCommand(74, {}, answerText); };
    engine.OnAfterScryptExecute = [&](auto...) { device.customCommand(74, {}, answerText); };
    EXPECT_EQ(run("49,x|56"), refusal);
    EXPECT_EQ(simulator.commands(), QList({49, 74, 74}));
}

TEST_F(ScriptEngine, OnlyTheLastAnswerOutlastsARun) {
    run("var:byte:x:1|45");
    EXPECT_EQ(run("var:string:x:|get:output:x|print:var:x"), err::none);
    EXPECT_EQ(output, QStringList("x := 0\t"));
}

TEST_F(ScriptEngine, ALongPauseGoesInSteps) {
    QList<std::chrono::milliseconds> sleeps;
    engine.sleep = [&](std::chrono::milliseconds time) { sleeps.append(time); };
    EXPECT_EQ(run("#250|#-40"), err::none);
    EXPECT_EQ(sleeps, QList({100ms, 100ms, 100ms, 40ms}));
}

TEST_F(ScriptEngine, AStopRequestEndsAPauseAndAnEndlessLoop) {
    for (const char* script : {"#-2147483648|45", ":top|goto:top|45"}) {
        int turns = 0;
        engine.processMessages = [&] { engine.interruptExecution = ++turns == 5; };
        EXPECT_EQ(run(script), err::scriptInterrupted) << script;
        EXPECT_EQ(engine.engineStatus(), es_Stopped);
        EXPECT_EQ(turns, 5);
        EXPECT_EQ(sent(), QStringList());
    }
}

TEST_F(ScriptEngine, ASecondScriptIsRefusedAndTheFirstGoesOn) {
    engine.OnPrintValue = [&](auto...) {
        EXPECT_FALSE(engine.execute_Scrypt("47"));
        EXPECT_EQ(errors.LastErrorCode(), err::busy);
        EXPECT_FALSE(engine.check_ScryptForErrors("47"));
    };
    EXPECT_EQ(run("var:byte:x:1|print:var:x|46{x}"), err::none);
    EXPECT_EQ(sent(), QStringList("46,1"));
}

TEST_F(ScriptEngine, TheDryRunParsesWithoutExecuting) {
    EXPECT_TRUE(engine.check_ScryptForErrors("*2,c\n45\n^text\n#9000\n:c"));
    EXPECT_EQ(engine.engineStatus(), es_Prepared);
    EXPECT_EQ(sent() + output + events, QStringList());

    EXPECT_FALSE(engine.check_ScryptForErrors("{ note }\n45\n4x\n45"));
    EXPECT_EQ(errors.LastErrorCode(), err::invalidParameterValue);
    EXPECT_EQ(engine.currentIndex, 2);
    EXPECT_EQ(engine.engineStatus(), es_StopOnError);

    EXPECT_FALSE(engine.check_ScryptForErrors("var:byte:x:1\nprint:var:x"));

    int turns = 0;
    engine.processMessages = [&] { engine.interruptExecution = ++turns > 10; };
    EXPECT_FALSE(engine.check_ScryptForErrors(":top\ngoto:top"));
    EXPECT_EQ(errors.LastErrorCode(), err::scriptInterrupted);
}

TEST_F(ScriptEngine, NamesTheComponentThatIsMissing) {
    engine.fiscalDevice = nullptr;
    EXPECT_EQ(run("45"), err::scriptDeviceNotAssigned);
    engine.misc = nullptr;
    QString answerText;
    EXPECT_FALSE(engine.execute_CustomCommand(45, {}, answerText));
    EXPECT_EQ(errors.LastErrorCode(), err::scriptMiscNotAssigned);
    EXPECT_FALSE(engine.execute_Scrypt("^text"));
    EXPECT_EQ(output, QStringList());
}

TEST(ClientScript, EndsTheDataOfEveryCommandRowWithATab) {
    const std::pair<const char*, const char*> cases[] = {
        {"45", "45"},
        {"45,", "45,[\\t]"},
        {" 48,1", "48,1[\\t]"},
        {"48,1\t2\\T3[tab]", "48,1[\\t]2[\\t]3[\\t]"},
        {"54,a[LF]b\\r", "54,a[\\n]b[\\r][\\t]"},
        {"*3,loop ", "*3,loop"},
        {"[\\1B]^a[\\1B]b[\\1B]", "^a\x1b"
                                  "b"},
    };
    for (const auto& [line, row] : cases)
        EXPECT_EQ(rewriteClientScript(line), QString(row) + "\r\n") << line;
    EXPECT_EQ(rewriteClientScript("45\r46\n\n"), "45\r\n46\r\n\r\n");
}

using RewrittenScript = ScriptFixture;

TEST_F(RewrittenScript, SendsNothingWhenABracketIsNeverClosed) {
    for (const char* line : {"49,Milk[\t1\t5.00\t2.000", "54,a [b"})
        EXPECT_EQ(run(rewriteClientScript(line)), err::scriptSyntax) << line;
    EXPECT_EQ(sent(), QStringList());
}

TEST(ClientScript, IsLoggedWithoutItsPasswords) {
    const std::pair<const char*, const char*> cases[] = {
        {"48,1\t7362\t1\r\n49,7362\r 101,1[TAB]12\\t34\n", "48,1\t****\t1\r\n49,7362\r 101,1[TAB]**\\t**\n"},
        {"if:a:=:b:48,1\\t7362\nelse:if:a:<:b:48,1\\t7362\n; 48,1\\t7362",
         "if:a:=:b:48,1\\t****\nelse:if:a:<:b:48,1\\t****\n; 48,1\\t****"},
        {"var:string:p:73\nset:var:p:73\nconcat:varandvalue:p:62\nthen:48{p}",
         "var:string:p:**\nset:var:p:**\nconcat:varandvalue:p:**\nthen:48{p}"},
        {"padvar:right:6:7362:p\n48{p}", "padvar:right:6:******\n48{p}"},
        {"var:string:p:SimPin\nexecute:varinput:255:p", "var:string:p:******\nexecute:varinput:255:p"},
        {"var:string:p:Milk\n49{p}\n255,Header\t0\tShop\t",
         "var:string:p:Milk\n49{p}\n255,Header\t0\tShop\t"},
    };
    for (const auto& [script, logged] : cases)
        EXPECT_EQ(maskClientScript(script), logged);
}

using ScriptingReference = ScriptFixture;

TEST_F(ScriptingReference, EveryExampleDoesWhatItSays) {
    const QString reference = contentsOf(SCRIPTING_REFERENCE);
    const QRegularExpression example("```script\n(.*?)```\\s*```result\n(.*?)```",
                                     QRegularExpression::DotMatchesEverythingOption);
    qsizetype checked = 0;
    for (const QRegularExpressionMatch& match : example.globalMatch(reference)) {
        const int code = run(rewriteClientScript(match.captured(1)));
        QString result;
        for (QString command : sent())
            result += "sends   " + command.replace('\t', "\\t") + '\n';
        for (const MessageBox& box : std::as_const(boxes))
            result += "shows   " + box.text.simplified() + '\n';
        EXPECT_EQ(result + QString("returns %1\n").arg(code), match.captured(2));
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(checked, reference.count("```script"));
}

} // namespace
} // namespace vexo::test
