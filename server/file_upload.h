// Sends a file of the computer to the device in Base64 parts, each confirmed by a running sum of the bytes.
#pragma once

#include <QString>

namespace vexo {

struct Driver;

/// Results are codes, which are also stored as the last error. 0 means that the device has committed the
/// file.
int upload_FileByCommand(Driver& driver, quint16 command, const QString& path);

/// The device keeps the stamp under the trimmed name, of 1 to 12 characters.
int uploadStamp(Driver& driver, const QString& path, const QString& name);

} // namespace vexo
