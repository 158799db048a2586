// The version of both programs, as CMake's project() states it.
#pragma once

#include <QVersionNumber>

namespace vexo {

/// Four numbers: major, minor, revision, build.
QVersionNumber programVersion();

} // namespace vexo
