#include "front/pages/reports/signed_report.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <QCryptographicHash>

#include <algorithm>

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

/// Bytes below 80h alone are as much the code page's as UTF-8's.
QString formOf(QByteArrayView bytes, const FileText& file, bool crLf) {
    const bool plain = std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte >= 0; });
    QString encoding = QString("code page %1").arg(ansiCodePage);
    if (file.unicode && (file.marked || !plain))
        encoding = QStringConverter::nameForEncoding(*file.unicode);
    if (file.marked)
        encoding += " with a byte-order mark";
    return encoding + (crLf ? ", CR LF line ends" : ", LF line ends");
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

FiledReport::FiledReport(const QByteArray& contents)
    : report(contents),
      form(QString("code page %1, LF line ends, as the device writes it").arg(ansiCodePage)) {
    if (report.isValid())
        return;
    const FileText file = decodeFile(contents);
    const bool crLf = file.text.contains(u"\r\n");
    form = formOf(contents, file, crLf);
    const QString text = QString(file.text)
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                             .normalized(QString::NormalizationForm_C);
    // A character that the code page lacks, or has only as a twin (ș as ş), is none that the device wrote.
    if (const QByteArray written = encodeText(text); decodeText(written) == text)
        report = SignedReport(written);
}

} // namespace vexo::front
