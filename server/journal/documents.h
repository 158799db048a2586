// Prints or reads the journal documents of the chosen type over a range of numbers or of dates.
#pragma once

namespace vexo {

struct Driver;

enum class DocumentAction { Print, Read };
enum class DocumentRange { Numbers, Dates };

/// The result is a code, which is also stored as the last error and, for a failure, fired. `count` is the
/// number of documents printed or read, also after a failure. A range of dates leaves the numbers that the
/// device found for it in the selection.
int processDocuments(Driver& driver, DocumentAction action, DocumentRange range, int& count);

} // namespace vexo
