// Everything that the simulated device remembers. Tests read and change it freely.
#pragma once

#include "tests/simulator/link/frame_codec.h"
#include "tests/simulator/state/journal.h"
#include "tests/simulator/state/models.h"
#include "tests/simulator/state/parameters.h"
#include "tests/simulator/state/receipt.h"

#include <map>

namespace vexo::sim {

struct Article {
    QString name;
    Money price = 0;
    int vatGroup = 1;
    int department = 0;
    int itemGroup = 1;
    /// 0 fixed, 1 free, 2 at most `price`.
    int priceType = 0;
    int unit = 0;
    Quantity stock = 0;
    Quantity sold = 0;
    Money turnover = 0;
    std::array<QString, 4> barcodes;

    bool operator==(const Article&) const = default;
};

/// Files appear here only once their transfer is committed.
struct Uploads {
    QByteArray logo;
    /// The last stamp sent, which command 127 then stores in `stamps` under a name.
    QByteArray stamp;
    QByteArray certificate;
    QByteArray profile;
    QHash<QString, QByteArray> stamps;

    struct Transfer {
        int command = 0;
        QByteArray data;
        quint32 sum = 0;
        bool closed = false;
    };
    std::optional<Transfer> transfer;
};

/// Text that the device hands out a line at a time.
struct LineReader {
    QStringList lines;
    qsizetype position = 0;
};

struct HeaderRecord {
    QStringList lines;
    int zNumber = 0;
    QDateTime time;
};

struct StatusBit {
    int byte = 0;
    int bit = 0;
};

namespace status {
inline constexpr StatusBit syntaxError{0, 0};
inline constexpr StatusBit invalidCommand{0, 1};
inline constexpr StatusBit generalError{0, 5};
inline constexpr StatusBit notPermitted{1, 1};
inline constexpr StatusBit fiscalReceiptOpen{2, 3};
inline constexpr StatusBit nonFiscalReceiptOpen{2, 5};
inline constexpr StatusBit taxNumberSet{4, 1};
inline constexpr StatusBit serialNumberSet{4, 2};
inline constexpr StatusBit memoryFormatted{5, 1};
inline constexpr StatusBit fiscalized{5, 3};
inline constexpr StatusBit vatRatesSet{5, 4};
} // namespace status

struct DeviceState {
    explicit DeviceState(const Model& posedAs);

    /// Its name is what command 90 answers.
    Model model;
    QString firmwareRevision = "100100";
    /// Also holds the identity ("IDnumber", "FMnumber", "TAXnumber"), the VAT rates ("valVat"), the
    /// header, the passwords ("OperPasw") and the number of the last Z report ("nZreport").
    Parameters parameters;
    QString servicePassword = "0000";
    /// Of command 149: 0 normal, 2 test receipts, 3 training.
    int mode = 0;
    /// Once set, here or by command 61, the clock stands still; until then it is the computer's.
    std::optional<QDateTime> clock;
    QStringList headerBuffer;
    QList<HeaderRecord> headerRecords;

    std::optional<Receipt> receipt;
    Day day;
    std::map<int, Tally> operatorTotals;
    std::map<int, Article> articles;
    int articleCursor = 0;
    QList<FiscalRecord> fiscalMemory;
    LineReader fiscalMemoryReader;
    Journal journal;
    LineReader journalReader;
    TaxArchive taxArchive;
    Uploads uploads;

    QStringList paper;
    std::array<QString, 2> display;

    QDateTime now() const;
    /// The number that the next Z report will have.
    int currentZNumber() const;

    StatusBytes statusBytes() const;
    bool isSet(StatusBit which) const;
    /// Unset, the bit follows the state again.
    void force(StatusBit which, std::optional<bool> value);

    /// On the paper, and on the open receipt.
    void print(const QString& line);
    /// Enters a document in the journal at `now()` without printing it; a Z report starts the next day's
    /// numbering. This is also how a test plants one.
    Document& addDocument(DocumentType type, const QStringList& lines);
    /// As it leaves the factory: not fiscalized, and without serial, memory and tax numbers.
    void makeFactoryNew();

private:
    StatusBytes forcedOn_{};
    StatusBytes forcedOff_{};
};

} // namespace vexo::sim
