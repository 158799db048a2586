#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {

void add_DDCommands_Other(Group& group, const CatalogueVariant&) {
    group.command(80, "VoiceSignal").takes({integer("Hz", 0, 65535), integer("mSec", 0, 65535)});
    group.command(127, "Stamp_Operations").takes({flag("OperationType"), text("StampName", 1, 255)});
    group.command(149, "Switching_Modes")
        .takes({integer("Mode", 0, 3).length(0, 1).optional()})
        .returns({integer("CurrentMode", 0, 3)});
}

} // namespace vexo::catalogue
