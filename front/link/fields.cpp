#include "front/link/fields.h"

#include "common/misc.h"
#include "front/core/errors.h"

namespace vexo::front {
namespace {

QString expanded(const QString& text) {
    return TFDMisc::prepare_InputForSpecialSymbols(text);
}

/// For a text that begins with "[".
bool beginsWithSymbol(QStringView text) {
    const qsizetype close = text.indexOf(']');
    if (close < 0)
        return false;
    const QString meaning = expanded(text.first(close + 1).toString());
    return !meaning.isEmpty() && meaning != text.sliced(1, close - 1);
}

bool expandsToTab(const QString& text) {
    return expanded(text).contains('\t');
}

} // namespace

QString get_DelimitedField(QChar delimiter, int index, const QString& text) {
    return text.section(delimiter, index, index);
}

int StringToCaseSelect(const QString& text, const QStringList& values) {
    return TFDMisc::StrToCase_FullMatch(text, values);
}

QString joinFields(const QStringList& fields) {
    checkFields(fields);
    return fields.isEmpty() ? QString() : fields.join('\t') + '\t';
}

QString keepingBrackets(const QString& text) {
    // The engine copies what stands between brackets and names no symbol, so "[[]" gives "[".
    QString sent = text;
    for (qsizetype at = text.size() - 1; at >= 0; --at)
        if (text[at] == '[' && !beginsWithSymbol(QStringView(text).sliced(at)))
            sent.insert(at + 1, "[]");
    return sent;
}

bool isSentEmpty(const QString& text) {
    return expanded(text).isEmpty();
}

bool canBeWrittenBack(const QString& value) {
    return !value.isEmpty() && expanded(value) == value;
}

std::optional<QString> verbatim(const QString& text) {
    // A bracketed token of one character stands for that character.
    const QString quoted = QString(text).replace("[", "[[]");
    return expanded(quoted) == text ? std::optional(quoted) : std::nullopt;
}

void checkText(const QString& text) {
    if (expandsToTab(text))
        throw InputError("A text for the device can't contain a tab, \"\\t\" or \"[TAB]\".");
}

void checkPassword(const QString& password) {
    if (password.contains('\t') || expanded(password) != password)
        throw InputError(
            "A password can't contain a tab, \"\\t\", \"\\n\", \"\\r\" or text in square brackets.");
}

void checkFields(const QStringList& fields) {
    QStringList intended;
    for (const QString& field : fields) {
        checkText(field);
        intended.append(expanded(field));
    }
    if (expanded(fields.join('\t')) != intended.join('\t'))
        throw InputError("A \"[\" in one text and a \"]\" in another can't be sent to the device together.");
}

} // namespace vexo::front
