// The engine's switches. They may follow "/", "-" or "--", in any letter case; other arguments are ignored.
#pragma once

#include <QStringList>

namespace vexo {

enum class StartMode {
    /// Started by the user: runs until told to exit.
    Standalone,
    /// Started for a client: also ends with its last object.
    Embedded,
    Register,
    RegisterForUser,
    Unregister,
    UnregisterForUser,
};

/// `arguments` are those after the program's name. Registering holds over serving.
StartMode startModeOf(const QStringList& arguments);

} // namespace vexo
