#include "device/catalogue/answer_parsing.h"
#include "device/catalogue/checks.h"
#include "device/exchange.h"
#include "tests/support/testing.h"

namespace vexo {
namespace {

using enum TParameterType;

struct Case {
    TParameterType type;
    quint8 checks;
    QString value;
    int asInput;
    int asOutput;
};

TEST(ParameterChecks, EachFaultHasItsCodeForInputsAndForOutputs) {
    const QList<Case> cases = {
        {ptString, 1, "", -10500, -10524},
        {ptInteger, 14, "", 0, -10521},
        {ptInteger, 15, "1", 0, 0},
        {ptInteger, 15, "100", 0, 0},
        {ptInteger, 15, "1.0", -10510, -10521},
        {ptInteger, 15, "101", -10511, -10522},
        {ptInteger, 15, "0", -10512, -10523},
        {ptInteger, 4, "-3000000000", 0, 0},
        {ptInteger, 6, "-3000000000", -10510, -10521},
        {ptInteger, 8, "3000000000", -10510, 0},
        {ptInteger, 50, "12345", 0, 0},
        {ptInteger, 67, "3", -10504, -10515},
        {ptString, 15, "any text", 0, 0},
        {ptString, 50, "abcde", -10502, -10513},
        {ptString, 50, "a", -10503, -10514},
        {ptString, 67, "Yes", 0, 0},
        {ptString, 67, "yes", -10504, -10515},
        {ptRealForCurrency, 15, "100.00", 0, 0},
        {ptRealForCurrency, 2, "12.5", -10505, -10516},
        {ptRealForCurrency, 2, "12,50", -10505, -10516},
        {ptRealForCurrency, 15, "100.01", -10506, -10517},
        {ptRealForCurrency, 15, "0.99", -10507, -10518},
        {ptRealForQuantity, 2, "2", 0, -10516},
        {ptRealForQuantity, 4, "2", -10505, 0},
        {ptRealForQuantity, 15, "100.001", -10508, -10519},
        {ptRealForQuantity, 15, "0.999", -10509, -10520},
        {ptRealForExchange, 2, "4.975", -10505, -10516},
        {ptRealForExchange, 15, "100.0001", -10506, -10519},
        {ptRealForExchange, 15, "0.9999", -10507, -10520},
    };
    for (const Case& each : cases) {
        const TIOItem parameter{.Value = each.value,
                                .Properties = {.ValueType = each.type,
                                               .CheckOptions = TCheckOptions(each.checks),
                                               .LowLimitValue = "1",
                                               .UpperLimitValue = "100",
                                               .MinLengthValue = 2,
                                               .MaxLengthValue = 4,
                                               .EnumeratedValues = {{"Yes"}}}};
        SCOPED_TRACE(QString("'%1' with checks %2").arg(each.value).arg(each.checks).toStdString());
        EXPECT_EQ(checkInput(parameter, {.codePage = 1250, .mkhedruli = false}), each.asInput);
        EXPECT_EQ(checkOutput(parameter), each.asOutput);
    }
}

/// The outputs' values and the code, joined by '|'.
QString parsed(TParsingCaseType parsingCase, const QString& answer,
               TIOParameters outputs = TIOParameters(3)) {
    QStringList fields = answer.split(';');
    const int code = parseAnswer(parsingCase, answer, fields, outputs);
    QString text;
    for (const TIOItem& output : outputs)
        text += output.Value + '|';
    return text + QString::number(code);
}

TEST(AnswerParsing, EachWayDealsOutItsOwnForm) {
    using enum TParsingCaseType;
    EXPECT_EQ(parsed(pct_WithoutParsing, "a;b"), "a;b|||0");
    EXPECT_EQ(parsed(pct_StandartDelimiters, "a;b"), "a|b||0");
    EXPECT_EQ(parsed(pct_StandartDelimiters, "a;b;c;d"), "a|b|c|0");
    EXPECT_EQ(parsed(pct_BGKLEN_02, "P,1,2"), "P|1,2||0");
    EXPECT_EQ(parsed(pct_BGKLEN_02, "PX123"), "P|||-33028");
    EXPECT_EQ(parsed(pct_BGKLEN_03, "P,1,2,3"), "P|1|2,3|0");
    EXPECT_EQ(parsed(pct_BGKLEN_03, "P,1"), "P|||-33028");
    EXPECT_EQ(parsed(pct_BGKLEN_03, "F"), "F|||0");

    TIOParameters outputs(3);
    outputs[0].Properties.PedalData = TPedalOutputCase::pedalDataAsFirstSymbol;
    EXPECT_EQ(parsed(pct_StandartDelimiters, "P12;b", outputs), "P|12|b|0");

    outputs[0].Delimiter = {.Value = ","};
    outputs[1].Delimiter = {.DelimiterType = TDelimiterType::SomeText, .Value = "--", .Length = 2};
    outputs[2].Delimiter = {.RelativePosition = TDelimiterPositionStyle::BeforeParameter,
                            .DelimiterType = TDelimiterType::Position,
                            .Position = 2,
                            .Length = 3};
    EXPECT_EQ(parsed(pct_StandartDelimiters, "a,b--12345", outputs), "a|b|234|0");
}

} // namespace
} // namespace vexo
