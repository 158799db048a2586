// The electronic journal: every document that the device issued, and the files for the tax authority.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexo::sim {

/// Numbered as commands 124 and 125 report them. An exchange printer buys on fiscal receipts and sells
/// on invoices.
enum class DocumentType { Fiscal = 1, ZReport = 2, Invoice = 3, NonFiscal = 4, CashInOut = 5 };

struct Document {
    DocumentType type = DocumentType::NonFiscal;
    /// Among all documents, from 1.
    int number = 0;
    /// The Z report that closes, or will close, its day.
    int zNumber = 0;
    /// Among its day's fiscal receipts and invoices, from 1; 0 for other documents.
    int receiptNumber = 0;
    QDateTime time;
    QStringList lines;
};

class Journal {
public:
    /// Gives the document the next number.
    Document& add(Document document);
    const std::vector<Document>& documents() const { return documents_; }
    int lastNumber() const { return int(documents_.size()); }

    Document* document(int number);
    Document* receipt(int zNumber, int receiptNumber);
    Document* zReport(int zNumber);

private:
    std::vector<Document> documents_;
    QHash<std::pair<int, int>, int> receipts_;
    QHash<int, int> zReports_;
};

/// The lines followed by two that hold their SHA-256 digest, as a Z report ends.
QStringList withSignature(QStringList lines);

struct TaxFile {
    QString name;
    QString saveAs;
    QByteArray contents;
    /// A file without a Z number, or without a time, is in every range of that kind.
    int zNumber = 0;
    QDateTime time;
    /// The size that the device tells, where it is not that of the contents.
    std::optional<qsizetype> announcedSize;
};

/// What command 128 serves. Each Z report adds a file.
struct TaxArchive {
    QList<TaxFile> files;
    /// Sent in place of the list of the files in range.
    std::optional<QByteArray> listOverride;
    /// Bytes in each answer. Unless it is a multiple of 3, each part ends in Base64 padding.
    int partSize = 3072;
    /// Encodes a file as one Base64 text, and cuts that every `partSize` characters.
    bool cutsEncodedText = false;

    /// The transfer under way.
    struct Transfer {
        QByteArray data;
        qsizetype size = 0;
        bool encoded = false;
        bool announced = false;
        qsizetype position = 0;
    };
    std::optional<Transfer> transfer;
};

} // namespace vexo::sim
