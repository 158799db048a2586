// The failures that a queue remembers, and the CSV file they are saved to.
#pragma once

#include "common/error_codes.h"
#include "scripting/queue/transaction.h"

#include <QList>

#include <algorithm>

namespace vexo {

struct TTQErrorsItem {
    QString ID;
    QDateTime eDateTime;
    QString HeaderID;
    /// From here to the status bytes, only the failure of an item fills the fields.
    QString ScriptID;
    int CMD = 0;
    QString Input;
    QString Output;
    StatusByteTexts sb;
    int ErrorCode = err::general;
    QString ErrorMessage = "General error / Unknown error.";
};

/// Oldest first.
using TTQErrorsList = QList<TTQErrorsItem>;

class TErrorsList {
public:
    bool Active = true;
    TTQErrorsList List;

    int Count() const { return int(List.size()); }
    int Limit() const { return limit_; }
    void setLimit(int records) { limit_ = std::clamp(records, 8, 1000); }

    /// Drops the oldest record when the list is full.
    void add(const TTQErrorsItem& error);
    /// Appends the records to the file, passwords masked, and returns the code. A new file gets a header
    /// line. Only its owner may read it.
    int saveToFile(const QString& fileName) const;

private:
    int limit_ = 200;
};

} // namespace vexo
