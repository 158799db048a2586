#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {

void add_DDCommands_Config(Group& group, const CatalogueVariant& variant) {
    // Header lines are collected in a buffer; "W" alone then writes them all to the fiscal memory.
    constexpr Parameter write = fixedLetter("OperationType", "W").notChecking(lengths);
    group.command({43, 1}, "Set_HeaderLines_FM").takes({write});
    group.command({.number = 43, .variant = 1, .version = 1}, "Set_HeaderLines_Buffer")
        .takes({write, headerLineIndex, text("Data", 0, variant.lineWidth)});

    group.command(61, "Set_DateTime").takes({clockReading});
    group.command({101, 1}, "Set_OperatorPassword")
        .takes({operatorCode, password("OldPassword").optional(), password("NewPassword")});
    addGeneralVariables(group.variables(Entries::Writes), variant);
}

} // namespace vexo::catalogue
