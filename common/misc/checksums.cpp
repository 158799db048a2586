#include "common/misc.h"
#include "platform/code_page.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace vexo {
namespace {

constexpr quint32 crcPolynomial = 0xEDB88320;
constexpr qint64 crcBlockSize = 256;

quint32 addToCrc(quint32 crc, QByteArrayView bytes) {
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? crcPolynomial : 0);
    }
    return crc;
}

} // namespace

QString TFDMisc::md5File(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? md5Bytes(file, 0, SeekOrigin::beginning) : QString();
}

QString TFDMisc::md5Bytes(QIODevice& stream, qint64 offset, SeekOrigin origin) {
    if (origin != SeekOrigin::beginning)
        offset += origin == SeekOrigin::current ? stream.pos() : stream.size();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (offset < 0 || offset > stream.size() || !stream.seek(offset) || !hash.addData(&stream))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QString TFDMisc::md5_LowerCase(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(encodeText(text), QCryptographicHash::Md5).toHex());
}

QString TFDMisc::md5_UpperCase(const QString& text) {
    return md5_LowerCase(text).toUpper();
}

QString TFDMisc::GetCRC32(const QString& fileName) {
    const QString digits = crc32_UpperCase(fileName);
    return digits.isEmpty() ? digits : '$' + digits;
}

QString TFDMisc::crc32_LowerCase(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    quint32 crc = 0xFFFFFFFF;
    while (!file.atEnd()) {
        crc = addToCrc(crc, file.read(crcBlockSize));
        if (file.error() != QFile::NoError)
            return {};
        QCoreApplication::processEvents();
    }
    return QString::number(~crc, 16).rightJustified(8, '0');
}

QString TFDMisc::crc32_UpperCase(const QString& fileName) {
    return crc32_LowerCase(fileName).toUpper();
}

} // namespace vexo
