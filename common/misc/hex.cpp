#include "common/misc.h"
#include "platform/code_page.h"

#include <QIODevice>

#include <array>
#include <stdexcept>

namespace vexo {
namespace {

int digitValue(char digit) {
    const int code = static_cast<quint8>(digit);
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'a' && code <= 'z')
        return code - 'a' + 10;
    return code - 'A' + 10;
}

} // namespace

QString TFDMisc::byteToHex(quint8 B) {
    return QString::number(B, 16).rightJustified(2, '0');
}

void TFDMisc::putByteToHEX(quint8 targetByte, QString& targetString) {
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    const QChar cell[] = {digits[targetByte / 16], digits[targetByte % 16], u' '};
    targetString.append(cell, std::size(cell));
}

quint8 TFDMisc::hexToByte(QByteArrayView S) {
    const auto valueAt = [S](qsizetype index) { return index < S.size() ? digitValue(S[index]) : 0; };
    return static_cast<quint8>(16 * valueAt(0) + valueAt(1));
}

quint32 TFDMisc::HexToLongWord(const QString& text) {
    quint32 value = 0;
    for (const char digit : text.toLatin1()) {
        if (!QByteArrayView("0123456789ABCDEFabcdef").contains(digit))
            throw std::invalid_argument("No Hex-Number");
        value = value * 16 + digitValue(digit);
    }
    return value;
}

QByteArray TFDMisc::convert_Stream_ToAnsiString(QIODevice& Stream, int codePage) {
    return encodeText(convert_Stream_ToString(Stream, false), codePage);
}

QString TFDMisc::convert_Stream_ToString(QIODevice& Stream, bool itisLowerCase) {
    // Block by block, since readAll() can't tell a failure from the end.
    QByteArray bytes;
    std::array<char, 4096> block{};
    while (const qint64 count = Stream.read(block.data(), block.size())) {
        if (count < 0)
            throw std::runtime_error(Stream.errorString().toStdString());
        bytes.append(block.data(), count);
    }
    const QString hex = QString::fromLatin1(bytes.toHex());
    return itisLowerCase ? hex : hex.toUpper();
}

void TFDMisc::setBitIntoInt(int index, int targetBitValue, int& targetValue) {
    const auto bit = static_cast<int>(1U << (static_cast<unsigned>(index) % 32));
    targetValue = targetBitValue > 0 ? targetValue | bit : targetValue & ~bit;
}

} // namespace vexo
