#include "server/program/command_line.h"

namespace vexo {
namespace {

struct Switch {
    const char* name;
    StartMode mode;
};

constexpr Switch switches[] = {
    {.name = "REGSERVER", .mode = StartMode::Register},
    {.name = "REGSERVERPERUSER", .mode = StartMode::RegisterForUser},
    {.name = "UNREGSERVER", .mode = StartMode::Unregister},
    {.name = "UNREGSERVERPERUSER", .mode = StartMode::UnregisterForUser},
    {.name = "EMBEDDING", .mode = StartMode::Embedded},
    {.name = "AUTOMATION", .mode = StartMode::Embedded},
};

} // namespace

StartMode startModeOf(const QStringList& arguments) {
    for (const Switch& candidate : switches)
        for (const char* prefix : {"/", "-", "--"})
            if (arguments.contains(QString(prefix) + candidate.name, Qt::CaseInsensitive))
                return candidate.mode;
    return StartMode::Standalone;
}

} // namespace vexo
