// The rule for the folders in which the device core keeps its own files.
#pragma once

#include <QString>

namespace vexo {

/// The folder with a final separator, created if need be; the temporary folder when it is blank or can't be
/// created.
QString usableFolder(const QString& wanted);

} // namespace vexo
