#include "front/link/fields.h"

#include "common/misc.h"
#include "front/core/errors.h"

namespace vexo::front {
namespace {

QString expanded(const QString& text) {
    return TFDMisc::prepare_InputForSpecialSymbols(text);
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
    QString input;
    QString intended;
    for (const QString& field : fields) {
        checkText(field);
        input += field + '\t';
        intended += expanded(field) + '\t';
    }
    if (expanded(input) != intended)
        throw InputError("A \"[\" in one text and a \"]\" in another can't be sent to the device together.");
    return input;
}

bool isSentEmpty(const QString& text) {
    return expanded(text).isEmpty();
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

} // namespace vexo::front
