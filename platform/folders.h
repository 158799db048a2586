// The user's standard folders. They are looked up on every call, and none ends in a separator.
#pragma once

#include <QString>

namespace vexo {

/// Where programs keep their data: $XDG_DATA_HOME.
QString dataFolder();

/// The XDG documents folder. It need not exist yet.
QString documentsFolder();

QString homeFolder();

/// The last resort when no other folder can be written.
QString temporaryFolder();

/// The folder of the running program's file, and that file's name without its extension.
QString programFolder();
QString programName();

/// Appends "/" unless the folder already ends in one.
QString withTrailingSeparator(const QString& folder);

} // namespace vexo
