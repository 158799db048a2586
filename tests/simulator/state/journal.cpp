#include "tests/simulator/state/journal.h"

#include "platform/code_page.h"

#include <QCryptographicHash>

namespace vexo::sim {

Document& Journal::add(Document document) {
    document.number = lastNumber() + 1;
    if (document.receiptNumber > 0)
        receipts_[{document.zNumber, document.receiptNumber}] = document.number;
    if (document.type == DocumentType::ZReport)
        zReports_[document.zNumber] = document.number;
    return documents_.emplace_back(std::move(document));
}

Document* Journal::document(int number) {
    return number >= 1 && number <= lastNumber() ? &documents_[number - 1] : nullptr;
}

Document* Journal::receipt(int zNumber, int receiptNumber) {
    return document(receipts_.value({zNumber, receiptNumber}));
}

Document* Journal::zReport(int zNumber) {
    return document(zReports_.value(zNumber));
}

QStringList withSignature(QStringList lines) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& line : std::as_const(lines))
        hash.addData(encodeText(line + '\n'));
    const QString digest = QString::fromLatin1(hash.result().toHex().toUpper());
    return lines << digest.first(digest.size() / 2) << digest.sliced(digest.size() / 2);
}

} // namespace vexo::sim
