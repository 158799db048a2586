// The engine's own folders below the user's data folder. Every folder's path ends in a separator.
#pragma once

#include <QString>

namespace vexo {

/// The root of the others.
QString calculate_VexoPatch();
QString defaultTrackingFolder();
QString settingsFilePath();

/// Creates what is missing of the folders and the root's Readme.txt. False on a failure; one to create a
/// folder is also shown to the user.
bool createEngineFolders();

} // namespace vexo
