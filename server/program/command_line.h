// The engine's switches. They may follow "/", "-" or "--", in any letter case. Qt's own options, such as
// "-platform offscreen", are left to Qt; any other argument is refused.
#pragma once

#include <QStringList>

#include <optional>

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
    Help,
    Version,
};

struct CommandLine {
    StartMode mode = StartMode::Standalone;
    /// The first argument that the engine refuses; empty when there is none.
    QString refused;
};

/// `arguments` are those after the program's name. A refused argument holds over every switch, the help
/// and the version over registering, and registering over serving.
CommandLine readCommandLine(const QStringList& arguments);

/// Prints the usage or the version, or names the refused argument on standard error, and gives the exit
/// status. Nothing when the engine is to start; then nothing has been printed.
std::optional<int> answerAtOnce(const CommandLine& line);

} // namespace vexo
