#include "front/pages/reports/signed_report.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <QCryptographicHash>

namespace vexo::front {
namespace {

constexpr int digestLineCount = 2;

QByteArray withFinalLineEnd(QByteArray text) {
    if (!text.isEmpty() && !text.endsWith('\n'))
        text.append('\n');
    return text;
}

std::optional<qsizetype> startOfDigest(QByteArrayView text) {
    for (int line = 0; line < digestLineCount; ++line) {
        if (text.isEmpty())
            return std::nullopt;
        text.truncate(text.chopped(1).lastIndexOf('\n') + 1);
    }
    return text.size();
}

} // namespace

SignedReport::SignedReport(QByteArray text)
    : text_(withFinalLineEnd(std::move(text))), signedSize_(startOfDigest(text_)) {}

SignedReport SignedReport::fromLines(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text.append(encodeText(line)).append('\n');
    return SignedReport(text);
}

bool SignedReport::isValid() const {
    if (!signedSize_)
        return false;
    QString carried;
    for (const QString& line : decodeText(text_.sliced(*signedSize_)).split('\n'))
        carried += withoutBlanks(line);
    const QByteArray digest = QCryptographicHash::hash(text_.first(*signedSize_), QCryptographicHash::Sha256);
    return carried == QLatin1String(digest.toHex().toUpper());
}

} // namespace vexo::front
