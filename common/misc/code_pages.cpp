#include "common/misc.h"
#include "platform/code_page.h"

#include <algorithm>

namespace vexo {

QString TFDMisc::convert_AnsiString_ToWideString(const QByteArray& aStr, int codePage) {
    return decodeText(aStr, codePage);
}

QString TFDMisc::convert_Ansi1251_ToWideString(const AnsiStr_1251& aStr) {
    return decodeText(aStr, cyrillicCodePage);
}

QByteArray TFDMisc::convert_String_ToAnsiString(const QString& sourceString, int codePage) {
    return encodeText(sourceString, codePage);
}

QByteArray TFDMisc::convert_WideString_ToAnsiString(const QString& wStr, int codePage) {
    return encodeText(wStr, codePage);
}

AnsiStr_1251 TFDMisc::convert_WideString_ToAnsi1251(const QString& wStr) {
    return encodeText(wStr, cyrillicCodePage);
}

int TFDMisc::convert_AnsiString_ToPByteArray(const QByteArray& aStr, std::span<char> target) {
    if (aStr.size() > std::ssize(target))
        return -1;
    std::copy(aStr.begin(), aStr.end(), target.begin());
    return static_cast<int>(aStr.size());
}

int TFDMisc::convert_String_ToPByteArray(const QString& text, int codePage, std::span<char> target) {
    return convert_AnsiString_ToPByteArray(encodeText(text, codePage), target);
}

int TFDMisc::convert_WideString_ToPByteArray(const QString& wStr, int codePage, std::span<char> target) {
    return convert_String_ToPByteArray(wStr, codePage, target);
}

QByteArray TFDMisc::convert_PByteArray_ToAnsiString(QByteArrayView source) {
    return source.toByteArray();
}

QString TFDMisc::convert_PByteArray_ToString(QByteArrayView source, int codePage) {
    return decodeText(source, codePage);
}

} // namespace vexo
