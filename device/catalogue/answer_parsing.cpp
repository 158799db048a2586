#include "device/catalogue/answer_parsing.h"

#include "common/error_codes.h"
#include "common/misc.h"

#include <algorithm>

namespace vexo {
namespace {

void dealOut(const QStringList& values, TIOParameters& outputs) {
    const qsizetype count = std::min<qsizetype>(values.size(), std::ssize(outputs));
    for (qsizetype index = 0; index < count; ++index)
        outputs[index].Value = values[index];
}

/// The first field holds two values: its first character and the rest.
QStringList splitFirstSymbol(QStringList fields) {
    if (!fields.isEmpty()) {
        fields.prepend(fields.first().left(1));
        fields[1].remove(0, 1);
    }
    return fields;
}

bool standsBefore(const TDelimiterAttribute& delimiter) {
    return delimiter.RelativePosition == TDelimiterPositionStyle::BeforeParameter;
}

QString cutAtCharacter(QString& rest, const TIOParameters& outputs, std::size_t index) {
    const TDelimiterAttribute& own = outputs[index].Delimiter;
    if (!standsBefore(own))
        return TFDMisc::get_Value_Before(rest, own.Value, true);
    if (index + 1 == outputs.size())
        return rest;
    return TFDMisc::get_Value_BetweenDelimiters(rest, true, true, own.Value,
                                                outputs[index + 1].Delimiter.Value);
}

QString cutAtPosition(const QString& rest, const TIOParameters& outputs, std::size_t index) {
    const TDelimiterAttribute& own = outputs[index].Delimiter;
    if (index == 0)
        return rest.left(std::max(0, standsBefore(own) ? own.Length : own.Position));
    if (standsBefore(own))
        return rest.mid(std::max(1, own.Position) - 1, std::max(0, own.Length));
    const QString tail = rest.mid(std::max(1, outputs[index - 1].Delimiter.Position) - 1);
    return index + 1 == outputs.size() ? tail : tail.left(std::max(0, own.Position));
}

/// Each output is cut off the answer by its own delimiter.
QStringList cutByDelimiters(QString rest, const TIOParameters& outputs) {
    QStringList values;
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        const TDelimiterAttribute& delimiter = outputs[index].Delimiter;
        if (delimiter.DelimiterType == TDelimiterType::Character) {
            values << cutAtCharacter(rest, outputs, index);
        } else if (delimiter.DelimiterType == TDelimiterType::Position) {
            values << cutAtPosition(rest, outputs, index);
        } else {
            const qsizetype found = delimiter.Value.isEmpty() ? -1 : rest.indexOf(delimiter.Value);
            if (standsBefore(delimiter) && found <= 0)
                return values << (found < 0 ? rest : rest.section(delimiter.Value, 1, 1));
            values << (found < 0 ? rest : rest.left(found));
            if (found >= 0)
                rest.remove(0, found + delimiter.Length);
        }
    }
    return values;
}

void parseByDelimiters(const QString& answer, QStringList& fields, TIOParameters& outputs) {
    const auto byPosition = [](const TIOItem& output) {
        return output.Delimiter.DelimiterType == TDelimiterType::Position;
    };
    const auto byFirstSymbol = [](const TIOItem& output) {
        return output.Properties.PedalData != TPedalOutputCase::noIndirectPedalData;
    };
    if (std::ranges::any_of(outputs, byPosition)) {
        fields.clear();
        dealOut(cutByDelimiters(answer, outputs), outputs);
    } else {
        dealOut(std::ranges::any_of(outputs, byFirstSymbol) ? splitFirstSymbol(fields) : fields, outputs);
    }
}

/// "P,rest" or "P,value,rest": one character, then values of which the last may hold commas.
int parseCommaAnswer(const QString& answer, bool hasMiddleValue, TIOParameters& outputs) {
    dealOut({answer.left(1)}, outputs);
    if (answer.size() < 2)
        return err::none;
    const QString rest = answer.mid(2);
    if (answer[1] != ',' || (hasMiddleValue && !rest.contains(',')))
        return err::answerNotByProtocol;
    if (hasMiddleValue)
        dealOut({answer.left(1), rest.section(',', 0, 0), rest.section(',', 1)}, outputs);
    else
        dealOut({answer.left(1), rest}, outputs);
    return err::none;
}

} // namespace

int parseAnswer(TParsingCaseType parsingCase, const QString& answer, QStringList& fields,
                TIOParameters& outputs) {
    switch (parsingCase) {
    case TParsingCaseType::pct_WithoutParsing:
        if (!outputs.empty())
            fields = {answer};
        dealOut({answer}, outputs);
        break;
    case TParsingCaseType::pct_StandartDelimiters:
        parseByDelimiters(answer, fields, outputs);
        break;
    case TParsingCaseType::pct_BGKLEN_02:
    case TParsingCaseType::pct_BGKLEN_03:
        return parseCommaAnswer(answer, parsingCase == TParsingCaseType::pct_BGKLEN_03, outputs);
    }
    return err::none;
}

} // namespace vexo
