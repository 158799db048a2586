// The single steps of journal work, each a few commands of the active model's catalogue. Results are codes.
#pragma once

#include "server/journal/selection.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace vexo {

struct DocumentKind;
struct Driver;

/// Whether the device's code only says that there is no such document, or no further line.
bool meansNothingThere(int code);

/// The first and the last document of a period, each with the Z report that closes its day. Nothing where
/// the device gave no whole number.
struct FoundDocuments {
    std::optional<int> firstZReport;
    std::optional<int> firstDocument;
    std::optional<int> lastZReport;
    std::optional<int> lastDocument;
};

class DocumentCommands {
public:
    DocumentCommands(Driver& driver, const DocumentKind& kind) : driver_(driver), kind_(kind) {}

    /// The documents printed, or read whole, so far. Printed files don't count, and those read count as one.
    int count() const { return count_; }

    int search_DocumentsByDate(const QString& firstDate, const QString& lastDate, FoundDocuments& found);

    int printDocument(qint64 number);
    int print_LogFiles(NumberRange zReports);

    /// These two fire OnJETextData for each line.
    int readDocument(qint64 number);
    int readFiles(NumberRange zReports);

private:
    using Inputs = std::initializer_list<std::pair<const char*, qint64>>;

    int read_TextLines();
    int fill(const QString& command, Inputs inputs);
    int run(const QString& command, Inputs inputs);

    Driver& driver_;
    const DocumentKind& kind_;
    int count_ = 0;
};

} // namespace vexo
