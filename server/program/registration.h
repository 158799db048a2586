// Makes the engine known to the session bus: the service file by which the bus starts it, and the interface
// XML. Both lie under "dbus-1" in a data folder.
#pragma once

#include "platform/files.h"

namespace vexo {

/// The data folder that all users share: the first of $XDG_DATA_DIRS.
QString systemDataFolder();

WriteResult registerServer(const QString& dataFolder, const QString& program);

/// Succeeds also when the engine was not registered.
WriteResult unregisterServer(const QString& dataFolder);

} // namespace vexo
