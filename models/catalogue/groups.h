// The nine groups of the command catalogue. Each adds its rows for the given variant, in catalogue order.
#pragma once

#include "models/catalogue/group.h"
#include "models/catalogue_variant.h"

namespace vexo::catalogue {

void add_DDCommands_Receipt(Group& group, const CatalogueVariant& variant);
void add_DDCommands_Report(Group& group, const CatalogueVariant& variant);
void add_DDCommands_Display(Group& group, const CatalogueVariant& variant);
void add_DDCommands_Items(Group& group, const CatalogueVariant& variant);
void add_DDCommands_EJ(Group& group, const CatalogueVariant& variant);
void add_DDCommands_Info(Group& group, const CatalogueVariant& variant);
void add_DDCommands_Config(Group& group, const CatalogueVariant& variant);
void add_DDCommands_Other(Group& group, const CatalogueVariant& variant);
void add_DDCommands_Service(Group& group, const CatalogueVariant& variant);

/// The device's general variables, which the group "info" reads and the group "config" writes.
void addGeneralVariables(Variables variables, const CatalogueVariant& variant);

} // namespace vexo::catalogue
