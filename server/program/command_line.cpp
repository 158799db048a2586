#include "server/program/command_line.h"

#include "platform/version.h"

#include <algorithm>
#include <iostream>

namespace vexo {
namespace {

/// The exit status for a command line that the engine can't follow, as usual on the platform.
constexpr int wrongUsage = 2;

struct Switch {
    const char* name;
    StartMode mode;
};

// In the order in which they hold over each other.
constexpr Switch switches[] = {
    {.name = "HELP", .mode = StartMode::Help},
    {.name = "VERSION", .mode = StartMode::Version},
    {.name = "REGSERVER", .mode = StartMode::Register},
    {.name = "REGSERVERPERUSER", .mode = StartMode::RegisterForUser},
    {.name = "UNREGSERVER", .mode = StartMode::Unregister},
    {.name = "UNREGSERVERPERUSER", .mode = StartMode::UnregisterForUser},
    {.name = "EMBEDDING", .mode = StartMode::Embedded},
    {.name = "AUTOMATION", .mode = StartMode::Embedded},
};

// The options that Qt's graphical application takes from the command line, with "-" or "--" and in this
// letter case only. Those in the first list take a value, in the next argument or after "=".
constexpr const char* qtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "style",
    "stylesheet",
};
constexpr const char* qtFlags[] = {"reverse", "testability", "widgetcount", "qdevel",
                                   "nograb",  "dograb",      "sync"};

std::optional<QString> nameAfterPrefix(const QString& argument) {
    for (const char* prefix : {"--", "-", "/"})
        if (argument.startsWith(prefix) && argument.size() > qsizetype(qstrlen(prefix)))
            return argument.mid(qstrlen(prefix));
    return std::nullopt;
}

std::optional<StartMode> switchNamed(const QString& name) {
    for (const Switch& candidate : switches)
        if (name.compare(candidate.name, Qt::CaseInsensitive) == 0)
            return candidate.mode;
    return std::nullopt;
}

/// How many arguments, from `position` on, are an option of Qt's; 0 for none.
int qtOptionAt(const QStringList& arguments, qsizetype position) {
    const QString& argument = arguments.at(position);
    if (!argument.startsWith('-'))
        return 0;
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    for (const char* option : qtOptionsWithValue) {
        if (name.startsWith(QString(option) + '='))
            return 1;
        if (name == option)
            return position + 1 < arguments.size() ? 2 : 0;
    }
    return std::ranges::any_of(qtFlags, [&](const char* flag) { return name == flag; }) ? 1 : 0;
}

constexpr const char* usage = R"(Usage: vexo [SWITCH]...
Serves the automation objects that drive fiscal devices to the clients of the session bus, under the
name org.vexo.Engine. Without a switch it serves until it is told to exit.

  --embedding, --automation  serve for a client, and end with the last object
  --regserverperuser         register the engine with the bus for this user, and end
  --regserver                register it for every user of this computer, and end
  --unregserverperuser       remove the registration for this user, and end
  --unregserver              remove the registration for every user, and end
  --help                     print this text, and end
  --version                  print the version, and end

A switch may also begin with "-" or "/", in any letter case. Qt's own options, such as
"-platform offscreen", are passed on to Qt.
)";

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    std::optional<qsizetype> strongest;
    for (qsizetype position = 0; position < arguments.size(); ++position) {
        const QString& argument = arguments.at(position);
        const std::optional<QString> name = nameAfterPrefix(argument);
        const std::optional<StartMode> mode = name ? switchNamed(*name) : std::nullopt;
        if (mode) {
            const auto rank = std::ranges::find(switches, *mode, &Switch::mode) - std::begin(switches);
            if (!strongest || rank < *strongest) {
                strongest = rank;
                line.mode = *mode;
            }
        } else if (const int taken = qtOptionAt(arguments, position); taken > 0) {
            position += taken - 1;
        } else if (line.refused.isEmpty()) {
            line.refused = argument;
        }
    }
    return line;
}

std::optional<int> answerAtOnce(const CommandLine& line) {
    if (!line.refused.isEmpty()) {
        const bool isSwitch = nameAfterPrefix(line.refused).has_value();
        std::cerr << "vexo: " << (isSwitch ? "unknown switch" : "unexpected argument") << " \""
                  << line.refused.toStdString() << "\"; see vexo --help\n";
        return wrongUsage;
    }
    switch (line.mode) {
    case StartMode::Help:
        std::cout << usage;
        return EXIT_SUCCESS;
    case StartMode::Version:
        std::cout << "vexo " << programVersion().toString().toStdString() << '\n';
        return EXIT_SUCCESS;
    default:
        return std::nullopt;
    }
}

} // namespace vexo
