#include "platform/formats.h"
#include "scripting/language/row_text.h"
#include "tests/scripting/fixtures.h"

namespace vexo::test {
namespace {

/// Rows, and the entries of the two lists, are separated by "|".
struct Case {
    const char* script;
    const char* output = "";
    const char* sent = "";
    int code = err::none;
};

class ScriptLanguage : public ScriptFixture {
protected:
    ScriptLanguage() { simulator.every().answer("0\t15\t20\t"); }

    void expectAll(std::initializer_list<Case> cases) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(expected.script);
            EXPECT_EQ(run(expected.script), expected.code);
            EXPECT_EQ(output.join('|'), expected.output);
            EXPECT_EQ(sent().join('|'), expected.sent);
        }
    }

    /// Each row, run behind the preamble, fails with the code and sends nothing.
    void expectFailures(int code, const QString& preamble, const QStringList& rows) {
        for (const QString& row : rows) {
            EXPECT_EQ(run(preamble + '|' + row), code) << row;
            EXPECT_EQ(sent(), QStringList()) << row;
        }
    }
};

const QString oneOfEach = "var:integer:i:1|var:string:s:|var:boolean:b:true|var:datetime:d:01.01.2024";

TEST(ScriptSymbols, AreExpandedAfterTrimming) {
    const std::pair<const char*, const char*> cases[] = {
        {"  1[\\t]  ", "1\t"},
        {"1\t", "1"},
        {"1\\T2\\n\\R", "1\t2\n\r"},
        {"[lf][Tab][HT][cr][new line][LINE BREAK]", "\n\t\t\r\r\n\r\n"},
        {"a[\\0A][\\1b][\\20]b", "a\n\x1b b"},
        {"a[\\41][\\00][ABC][]b", "ab"},
        {"[HELLO][1B!41]", "HELLO1B!41"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(replace_SpecialSymbols(QString(text)), QString(expanded)) << text;
    EXPECT_FALSE(replace_SpecialSymbols(u"a[TAB]b[c"));
}

TEST_F(ScriptLanguage, CommandRowsSendTheirData) {
    expectAll({
        {.script = "45|45,|  49,a,b\\t1[TAB] ", .sent = "45,|45,|49,a,b\t1\t"},
        {.script = "var:string:x:1\\t|48{X}rest|Execute:VarInput:49:x", .sent = "48,1\t|49,1\t"},
        {.script = "$|set:date_time:NOW", .sent = "61,05-03-24 09:07:03|61,05-03-24 09:07:03"},
        {.script = "set:time_separator:.|$", .sent = "61,05-03-24 09:07:03"},
        {.script = "set:datetime:1-2-3 4:5|set:date_time:A", .sent = "61,1-2-3 4:5|61,A"},
        {.script = "var:datetime:d:1.2.2024 10:00|set:datetime:from:d|set:date_time:from:D",
         .sent = "61,1.2.2024 10:00|61,1.2.2024 10:00"},
        {.script = "get:datetime:|get:date_time:", .sent = "62,|62,"},
    });
}

TEST_F(ScriptLanguage, ACommandThatCannotBeSentAsWrittenIsNotSent) {
    expectFailures(err::invalidParameterValue, "", {"4x,1", "65581", "65584,1"});
    expectFailures(err::scriptSyntax, oneOfEach + "|var:string:open:a[b",
                   {"49,Milk[TAB", "49{open}", "65581{s}", "execute:varinput:65581:s",
                    "execute:varinput:-1:s", "48,1{s}", "48{b}", "48{ s}", "48}{s", "set:datetime:from:s",
                    "get:datetime:to:s"});
}

TEST_F(ScriptLanguage, AnswersAreTakenApart) {
    const QString prefix = "var:string:s:old|45|";
    EXPECT_EQ(run(prefix + "get:output:s|print:var:s|get:fieldby:2: s |print:var:s"), err::none);
    EXPECT_EQ(output, QStringList({"s := 0\t15\t20\t", "s := 20"}));

    EXPECT_EQ(run(prefix + "get:fieldby:3:s"), err::answerIndexOutOfRange);
    EXPECT_EQ(run(prefix + "get:fieldby:-1:s"), err::general);
    expectAll({
        {.script = "stop_after_error:no|var:string:s:old|get:fieldby:3:s|print:var:s", .output = "s := "},
        {.script = "var:boolean:b:false|get:fieldby:0:b|print:var:b|get:fieldby:1:b|print:var:b",
         .output = "b := true|b := false"},
    });

    simulator.every(45).answer("0\t,5\t1.2.2024");
    expectAll({
        {.script = "var:string:s:x|45|get:fieldby:1:s|print:var:s|get:fieldby:2:s|print:var:s",
         .output = "s := |s := 5",
         .sent = "45,"},
        {.script = "var:datetime:d:10:00|get:fieldby:3:d|print:var:d|get:fieldby:2:d",
         .output = "d := 1.2.2024",
         .code = err::general},
        {.script = "var:datetime:d:10:00|get:datetime:to:d", .sent = "62,", .code = err::general},
    });
}

TEST_F(ScriptLanguage, AKeywordAtTheStartDecidesBeforeOneInsideTheRow) {
    expectAll({
        {.script = "var:string:msg:|SET:VAR:Msg:run set:datetime:now|print:var:msg",
         .output = "msg := run set:datetime:now"},
        {.script = "var:byte:a:1|var:byte:b:2|if:a:<>:b:if:b:<:a:^no|if:a:<>:b:if:a:<:b:^yes",
         .output = "yes"},
        {.script = "else:exit_question:yes:Stop?|then:45|else:execute:varinput:45:x"},
        {.script = "var:string:s:a|cc concat:varandvalue:s:b|print:var:s", .output = "s := ab"},
        {.script = "set: set:datetime:now|see set:datetime:now", .sent = "61,05-03-24 09:07:03"},
        {.script = "var:string:s:a|see set:var:s:b", .code = err::scriptSyntax},
    });
}

TEST_F(ScriptLanguage, CommentsAndUnknownRowsAreSkipped) {
    expectAll({
        {.script =
             "|hello|execute:other:5:x|var:int:a:5|if:a:b|:|^|#|#0|stop_after_error:|;45|//45|/* 45 */|/*/|46",
         .sent = "46,"},
        {.script = "{|45|45 }|46|/*|45|*/|47", .sent = "46,|47,"},
        {.script = "{ never closed|45"},
        {.script = "45", .sent = "45,"},
    });
}

TEST_F(ScriptLanguage, VariablesKeepTheirTypeAndRange) {
    expectAll({
        {.script = "Var:Integer: Count : 7 |var:string:count:again|print:var: COUNT", .output = "COUNT := 7"},
        {.script = "var:string:s:  a:B  |inc:var:s:1|show:var:s",
         .output = "The value of the variable \"s\" is: \r\n\"  a:B  \""},
        {.script = "var:word:w:65534|inc:var:w:1|print:var:w|dec:var:w:-1",
         .output = "w := 65535",
         .code = err::invalidParameterValue},
        {.script = "var:byte:b:1|set:var:b:300|print:var:b|inc:var:b:1",
         .output = "b := 300",
         .code = err::invalidParameterValue},
        {.script = "var:real:r:0.1|inc:var:r:0.2|print:var:r|dec:var:r:1.3|print:var:r",
         .output = "r := 0.3|r := -1"},
        {.script = "var:byte:a:1|var:byte:b:2|set:var:fromvar:A:B|print:var:a", .output = "a := 2"},
    });
    expectFailures(err::invalidParameterValue, "var:integer:top:2147483647|var:real:r:1E308",
                   {"var:byte:x:256", "var:word:x:-1", "var:integer:x:", "var:integer:x:2147483648",
                    "var:real:x:1,5", "var:boolean:x:TRUE", "var:datetime:x:31.02.2024", "inc:var:top:1",
                    "inc:var:r:1E308"});
    expectFailures(err::scriptSyntax, oneOfEach,
                   {"var:integer:x", "set:var:x:1", "set:var:i", "print:var:x", "get:output:i",
                    "incdate:s:day:1", "concat:vars:i:s", "concat:vars:s:i:x", "concat:vars:s",
                    "padvar:left:x:0:s", "padvar:left:5::s", "padingwith:left:i:s:s", "get:fieldby:x:s",
                    "#soon"});
    expectFailures(
        err::general, oneOfEach,
        {"set:var:i:1.5", "set:var:b:yes", "inc:var:i:x", "incdate:d:day:0", "set:date_separator:"});
    expectFailures(err::invalidParameter, oneOfEach, {"set:var:fromvar:s:i"});
}

TEST_F(ScriptLanguage, TextsAreJoinedAndPadded) {
    expectAll({
        {.script = "var:string:s:x|var:byte:a:1|concat:vars:s:a:s|concat:varandvalue:s: y:z|print:var:s",
         .output = "s := x1x y:z"},
        {.script = "var:byte:n:42|padvar:left:5:0:n|padvar:LEFT:6:9:n|padvar:left:-9:0:n|print:var:n",
         .output = "n := 000429"},
        {.script = "var:string:s:ab|var:byte:n:5|var:string:p:xy|padingwith:left:n:p:s|print:var:s",
         .output = "s := xyab"},
    });
    expectFailures(err::invalidParameterValue, "var:string:s:a|var:integer:n:65536",
                   {"padvar:left:65536:0:s", "padingwith:right:n:s:s", ":again|concat:vars:s:s|goto:again"});
}

TEST_F(ScriptLanguage, DatesMoveWithinTheCalendar) {
    const std::pair<const char*, const char*> cases[] = {
        {"incdate:d:month:1", "29.02.2024 23:59:30"}, {"decdate:d:YEAR:-2", "31.01.2022 23:59:30"},
        {"incdate:d:day:-2", "02.02.2024 23:59:30"},  {"decdate:d:hour:24", "30.01.2024 23:59:30"},
        {"incdate:d:min:1", "01.02.2024 00:00:30"},   {"incdate:d:sec:30", "01.02.2024"},
        {"incdate:d:week:3", "31.01.2024 23:59:30"},
    };
    const QString preamble = "var:datetime:d:31.1.2024 23:59:30";
    for (const auto& [row, moment] : cases) {
        run(preamble + '|' + row + "|print:var:d");
        EXPECT_EQ(output, QStringList(QString("d := ") + moment)) << row;
    }
    expectFailures(err::invalidParameterValue, preamble,
                   {"incdate:d:year:7976", "decdate:d:year:2024", "incdate:d:year:2147483647",
                    "decdate:d:day:-2147483648"});
}

TEST_F(ScriptLanguage, FormatRowsChangeTheWholeProcess) {
    expectAll({
        {.script = "set:decimal_separator:,;|var:real:r:1,5|inc:var:r:1|print:var:r", .output = "r := 2,5"},
        {.script = "set:date_separator:-|set:time_separator:.|set:short_date_format:YYYY/MM/DD|"
                   "set:long_time_format:hh:mm|set:short_time_format:H|set:long_date_format:DDDD|"
                   "var:datetime:d:2024-03-05 09.07|incdate:d:day:1|print:var:d",
         .output = "d := 2024-03-06 09.07"},
    });
    EXPECT_EQ(formatSettings().ShortTimeFormat, "h");
    EXPECT_EQ(formatSettings().LongDateFormat, "dddd");
}

TEST_F(ScriptLanguage, CyclesAndJumps) {
    expectAll({
        {.script = "*3,Loop|^a|:loop|*0,none|^b|:none", .output = "a|a|a|b"},
        {.script = "*2,outer|^o|*2,inner|^i|:inner|:outer", .output = "o|i|i|o|i|i"},
        {.script = "*2,c|^first|:c|*3,c|^second|:c", .output = "first|first|second|second|second"},
        {.script = "goto:end|^runs|:end|*2,c|goto:c|^too|:c", .output = "runs|too|too"},
        {.script = "var:byte:n:0|var:byte:m:2|:Top|^a|:top|inc:var:n:1|if:n:<:m:goto:TOP|goto:top ",
         .output = "a|a"},
        {.script = ":top|^a|break:top|^b| goto:TOP |^c", .output = "a|c"},
        {.script = "var:byte:n:0|var:byte:m:2|*2,o|*3,c|inc:var:n:1|if:n:=:m:break:c|:c|print:var:n|:o",
         .output = "n := 2|n := 4"},
    });
    expectFailures(err::scriptSyntax, ":c", {"*3", "*x,c", "break:c"});
}

TEST_F(ScriptLanguage, EachTypeHasItsOwnComparison) {
    struct Pair {
        const char* type;
        const char* a;
        const char* b;
        const char* met;
    };
    const Pair pairs[] = {
        {"integer", "9", "10", "<|<=|<>"},
        {"real", "1.50", "1.5", "<=|=|>="},
        {"datetime", "1.2.2024", "31.1.2024", ">=|>|<>"},
        {"string", "zz", "aaa", "<|<=|<>"},
        {"string", "a", "A", "<=|>=|<>"},
        {"string", "a\tb", "a[\\t]b", "<|<=|="},
        {"boolean", "true", "false", "<>"},
        {"boolean", "true", "true", "<=|=|>="},
    };
    for (const Pair& pair : pairs) {
        QString script = QString("var:%1:a:%2|var:%1:b:%3").arg(pair.type, pair.a, pair.b);
        for (const char* symbol : {"<", "<=", "=", ">=", ">", "<>"})
            script += QString("|if:a:%1:b:^%1").arg(symbol);
        EXPECT_EQ(run(script), err::none);
        EXPECT_EQ(output.join('|'), pair.met) << script;
    }
}

TEST_F(ScriptLanguage, AConditionChoosesOneStatement) {
    const std::pair<const char*, const char*> cases[] = {
        {"if:a:<:b|then:^yes|else:^no|^end", "yes|end"},
        {"if:a:>:b:^own|  then:^yes|  else:^no|^end", "no|end"},
        {"if:a:<:b:^own|else:^no", "own"},
        {"if:a:>:b:^own|else:^no", "no"},
        {"if:a:>:b|then:^yes|^end", "end"},
        {"if:a:<:b", ""},
        {"if:a:<>:s:^own|else:^no|if:a:<>:unknown:^own|else:^no", ""},
        {"if:a:<:b:^own|THEN:^yes", "own"},
        {"if:a:<:b:^own|^and then:45", "own|and then:45"},
        {"if:a:>:b:^own|^or else:45", "or else:45"},
    };
    for (const auto& [rows, shown] : cases) {
        EXPECT_EQ(run(QString("var:byte:a:1|var:byte:b:2|var:string:s:1|") + rows), err::none) << rows;
        EXPECT_EQ(output.join('|'), shown) << rows;
    }
}

TEST_F(ScriptLanguage, QuestionsDecideWhatRuns) {
    expectAll({
        {.script = "if_question:no:Go[LF]ON?|then:45|else:46", .output = "go\non?", .sent = "45,"},
        {.script = "if_question:yes:Go?|45", .code = err::scriptSyntax},
        {.script = "exit_question:no:Stop?|45", .output = "Stop?", .code = err::scriptInterrupted},
    });
    EXPECT_EQ(boxes.at(0).buttons, MessageBox::Buttons::YesNoDefaultNo);

    answer = MessageBox::Answer::No;
    expectAll({
        {.script = "if_question:yes:a|then:45|else:46|if_question:yes:b|then:47",
         .output = "a|b",
         .sent = "46,"},
        {.script = "exit_question:yes:Stop?|45", .output = "Stop?", .sent = "45,"},
    });
    EXPECT_EQ(boxes.at(0).buttons, MessageBox::Buttons::YesNoDefaultYes);
}

TEST_F(ScriptLanguage, AQuestionThatNobodyCanAnswerEndsTheRunWhateverTheSwitchSays) {
    answer = MessageBox::Answer::Nobody;
    expectFailures(err::notSupported, "stop_after_error:false",
                   {"exit_question:yes:Stop?|45", "if_question:no:Go?|then:45|else:46|47"});
}

} // namespace
} // namespace vexo::test
