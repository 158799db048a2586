#include "common/misc.h"
#include "platform/code_page.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr char16_t escape = 0x1B;

struct ControlName {
    QStringView name;
    QStringView characters;
    /// A character number names a whole text only, and only without brackets.
    bool isNumber = false;
};

constexpr ControlName controlNames[] = {
    {u"LF", u"\n"},  {u"\\N", u"\n"},       {u"#10", u"\n", true},  {u"TAB", u"\t"},
    {u"HT", u"\t"},  {u"\\T", u"\t"},       {u"#9", u"\t", true},   {u"CR", u"\r"},
    {u"\\R", u"\r"}, {u"#13", u"\r", true}, {u"NEW LINE", u"\r\n"}, {u"LINE BREAK", u"\r\n"},
};

enum class ValueForm { Character, CharacterOrZeroDigit, Decimal };

/// A token is the three characters of its mark followed by two hex digits for each value.
struct EscapeSequence {
    QStringView mark;
    char16_t command;
    int values = 1;
    ValueForm form = ValueForm::Character;
};

constexpr EscapeSequence escapeSequences[] = {
    {.mark = u"1B!", .command = '!'},
    {.mark = u"1B ", .command = ' ', .form = ValueForm::Decimal},
    {.mark = u"1B3", .command = '3', .form = ValueForm::Decimal},
    {.mark = u"1BE", .command = 'E', .form = ValueForm::Decimal},
    {.mark = u"1BG", .command = 'G', .form = ValueForm::Decimal},
    {.mark = u"1BI", .command = 'I', .form = ValueForm::CharacterOrZeroDigit},
    {.mark = u"1BA", .command = 'a', .form = ValueForm::CharacterOrZeroDigit},
    {.mark = u"1BU", .command = 'u', .form = ValueForm::Decimal},
    {.mark = u"1BB", .command = 'B', .form = ValueForm::Decimal},
    {.mark = u"1BJ", .command = 'J'},
    {.mark = u"1BD", .command = 'd'},
    {.mark = u"1B$", .command = '$', .values = 2},
    {.mark = u"1B\\", .command = '\\', .values = 2},
    {.mark = u"1BM", .command = 'm', .values = 0},
};

QChar asciiUpper(QChar character) {
    return character >= u'a' && character <= u'z' ? character.toUpper() : character;
}

QString asciiUpper(QString text) {
    for (QChar& character : text)
        character = asciiUpper(character);
    return text;
}

const ControlName* findControlName(QStringView upperName) {
    for (const ControlName& control : controlNames)
        if (control.name == upperName)
            return &control;
    return nullptr;
}

quint8 valueAt(const QString& token, qsizetype position) {
    return TFDMisc::hexToByte(TFDMisc::convert_WideString_ToAnsi1251(token.sliced(position, 2)));
}

QString formatValue(quint8 value, ValueForm form) {
    if (form == ValueForm::Decimal || (form == ValueForm::CharacterOrZeroDigit && value == 0))
        return QString::number(value);
    return decodeText(QByteArray(1, static_cast<char>(value)));
}

/// Nothing also for a token too short to hold its values: half a sequence would swallow the text behind it.
std::optional<QString> expandEscapeSequence(const QString& upperToken) {
    for (const EscapeSequence& sequence : escapeSequences) {
        if (!upperToken.contains(sequence.mark))
            continue;
        const qsizetype end = sequence.mark.size() + 2 * sequence.values;
        if (upperToken.size() < end)
            return std::nullopt;
        QString expansion = QString(QChar(escape)) + QChar(sequence.command);
        for (qsizetype position = sequence.mark.size(); position < end; position += 2)
            expansion += formatValue(valueAt(upperToken, position), sequence.form);
        return expansion;
    }
    return std::nullopt;
}

QString expandToken(const QString& token) {
    const QString upperToken = asciiUpper(token);
    if (const ControlName* control = findControlName(upperToken); control && !control->isNumber)
        return control->characters.toString();
    if (const auto sequence = expandEscapeSequence(upperToken))
        return *sequence;
    if (token.size() != 3)
        return token;
    const quint8 code = token.startsWith('\\') ? valueAt(upperToken, 1) : 0;
    return code >= 1 && code <= ' ' ? QString(QChar(code)) : QString();
}

QString replaceBackslashEscapes(QString text) {
    if (text.contains('\\')) {
        text.replace("\\t", "\t", Qt::CaseInsensitive);
        text.replace("\\n", "\n", Qt::CaseInsensitive);
        text.replace("\\r", "\r", Qt::CaseInsensitive);
    }
    return text;
}

} // namespace

QString TFDMisc::prepare_InputForSpecialSymbols(const QString& targetText) {
    QString expanded;
    QStringView rest = targetText;
    for (;;) {
        const qsizetype open = rest.indexOf('[');
        const qsizetype close = open < 0 ? -1 : rest.indexOf(']', open);
        if (close < 0)
            break;
        expanded += rest.first(open);
        expanded += expandToken(rest.sliced(open + 1, close - open - 1).toString());
        rest = rest.sliced(close + 1);
    }
    expanded += rest;
    return replaceBackslashEscapes(std::move(expanded));
}

QString TFDMisc::prepare_SpecialSymbol(const QString& targetText) {
    const bool bracketed = targetText.startsWith('[') && targetText.endsWith(']');
    const QString name = bracketed ? targetText.sliced(1).chopped(1) : targetText;
    const ControlName* control = findControlName(asciiUpper(name));
    if (control && !(bracketed && control->isNumber))
        return control->characters.toString();
    return replaceBackslashEscapes(targetText);
}

int TFDMisc::StrToCase_FullMatch(const QString& Selector, const QStringList& CaseList) {
    const auto sameLetter = [](QChar a, QChar b) { return asciiUpper(a) == asciiUpper(b); };
    for (int index = 0; index < CaseList.size(); ++index)
        if (std::equal(Selector.begin(), Selector.end(), CaseList[index].begin(), CaseList[index].end(),
                       sameLetter))
            return index;
    return -1;
}

int TFDMisc::StrToCase_PosMatch(const QString& Selector, const QStringList& CaseList) {
    for (int index = 0; index < CaseList.size(); ++index)
        if (!CaseList[index].isEmpty() && Selector.contains(CaseList[index]))
            return index;
    return -1;
}

} // namespace vexo
