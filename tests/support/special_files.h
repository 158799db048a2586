// Names under which something other than a regular file lies, for tests of what the engine refuses to read
// or replace.
#pragma once

#include <QStringList>

namespace vexo::test {

/// Creates a FIFO, a socket, a folder and, where the process may, a character device in the folder, named for
/// their kind with ".txt" after it, and returns their paths. The device is a node of its own, so that a fault
/// can't replace the system's.
QStringList makeSpecialFiles(const QString& folder);

/// "fifo", "socket", "folder", "device", "file" or "missing"; a link is not followed.
QString kindOf(const QString& path);

} // namespace vexo::test
