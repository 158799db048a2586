// Which part of the electronic journal a client has chosen to download, print or read.
#pragma once

#include "server/enumerations.h"

#include <QString>

namespace vexo {

/// Z reports or documents; both ends belong to it.
struct NumberRange {
    int first = 1;
    int last = 2;

    /// At least 1. An end below it moves along.
    void setFirst(int value);
    /// 0 or less gives the number after the first. Any other value stays, also one below the first: such a
    /// range is refused where it is used, since shrinking it to its start would read less than was asked
    /// for without a word.
    void setLast(int value);
    /// Raises an end that is below the start.
    void putInOrder();
    bool reversed() const { return last < first; }
};

struct JournalSelection {
    NumberRange zReports;
    NumberRange documents;
    /// As the client set them; only the device judges their format.
    QString firstDate;
    QString lastDate;
    TDocumentTypes documentType = TDocumentTypes::ejdt_All;
    /// While documents are being printed or read.
    bool documentTypeLocked = false;
};

} // namespace vexo
