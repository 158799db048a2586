#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {

void add_DDCommands_Display(Group& group, const CatalogueVariant& variant) {
    group.command(33, "Clear");
    group.command(35, "LowerLine").takes({textUpTo("Text", 20)});
    group.command(47, "UpperLine").takes({text("Text", 1, 20)});

    for (const Entries entries : {Entries::Reads, Entries::Writes}) {
        Variables variables = group.variables(entries);
        variables.readWrite({integer("BkLight_AutoOff", 0, 5).length(0, 1)});
        if (variant.salesKeyboard)
            variables.hidden().readWrite({integer("RegModeOnIdle", 0, maxInteger).length(1, 12)});
    }
}

} // namespace vexo::catalogue
