// How each of the interface's document types is numbered, searched, printed and read on the device.
#pragma once

#include "server/enumerations.h"

#include <optional>

namespace vexo {

enum class Numbering {
    /// The document range, in the journal's running numbers.
    ByDocument,
    /// The Z range, with one document for each report.
    ByZReport,
    /// The document range inside each report of the Z range.
    WithinZReports,
    /// The Z range, which the device takes as a whole.
    Files,
};

/// The catalogue commands that select something for reading and then fetch its lines, with their options.
struct ReadCommands {
    const char* select;
    int selectOption;
    /// The inputs of `select` for `Numbering::Files`.
    const char* firstInput;
    const char* lastInput;
    const char* nextLine;
    int nextLineOption;
};

struct DocumentKind {
    TDocumentTypes type;
    Numbering numbering;
    /// The device's number for the type in a search by date, and when it prints or selects a document.
    int searchType = 0;
    int recordType = 0;
    /// For a type that the device can't select by: what the documents to be read report as their type. Such
    /// a type can't be printed.
    std::optional<int> reportedType;
    ReadCommands reading;
};

/// Null for a value outside the enumeration.
const DocumentKind* documentKind(TDocumentTypes type);

} // namespace vexo
