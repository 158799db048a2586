#include "common/misc.h"
#include "platform/folders.h"

#include <algorithm>

namespace vexo {
namespace {

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

qsizetype dotPosition(const QString& text) {
    return std::max(text.lastIndexOf('.'), text.lastIndexOf(','));
}

} // namespace

QString TFDMisc::padString(const QString& src_Value, const QString& pad_Value, int pad_Count,
                           TPadCase pad_Case) {
    if (pad_Value.isEmpty() || src_Value.size() >= pad_Count)
        return src_Value;
    const qsizetype pads = (pad_Count - src_Value.size()) / pad_Value.size();
    qsizetype leftPads = pads / 2;
    if (pad_Case != TPadCase::pcCenter)
        leftPads = pad_Case == TPadCase::pcLeft ? pads : 0;
    return pad_Value.repeated(leftPads) + src_Value + pad_Value.repeated(pads - leftPads);
}

QString TFDMisc::checkForPathDelimiter(const QString& targetPath) {
    return targetPath.trimmed().isEmpty() ? QString("./") : withTrailingSeparator(targetPath);
}

QString TFDMisc::remove_NotDigitSymbols(QString text) {
    text.removeIf([](QChar character) { return !isDigit(character); });
    return text;
}

QString TFDMisc::remove_SubString(QString text, const QString& subString) {
    return text.remove(subString);
}

QString TFDMisc::replace_Symbol(QString text, QChar oldSymbol, QChar newSymbol) {
    return text.replace(oldSymbol, newSymbol);
}

QByteArray TFDMisc::replace_Symbol(QByteArray text, char oldSymbol, char newSymbol) {
    return text.replace(oldSymbol, newSymbol);
}

bool TFDMisc::check_All_SymbolsAreDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

bool TFDMisc::check_ForDot(const QString& text) {
    return dotPosition(text) >= 0;
}

bool TFDMisc::check_ForDotPosition(const QString& text, int decimals) {
    return check_ForDot(text) && text.size() - dotPosition(text) - 1 == decimals;
}

QString TFDMisc::set_DotPosition(const QString& digits, int decimals) {
    if (decimals <= 0)
        return digits;
    QString number = digits.rightJustified(qsizetype{decimals} + 1, '0');
    return number.insert(number.size() - decimals, '.');
}

} // namespace vexo
