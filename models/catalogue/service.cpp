#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {

void add_DDCommands_Service(Group& group, const CatalogueVariant&) {
    group.command(72, "Fiscalization")
        .takes({text("FMNumber", 10, 10), text("TAXnumber", 1, 18), flag("VATregistered")});
    group.command(83, "Set_VATRates")
        .takes({vatRate("TaxA"), vatRate("TaxB"), vatRate("TaxC"), vatRate("TaxD"), vatRate("TaxE")})
        .returns({integer("RemainingChanges", 1, 30)});
    group.command(89, "FiscalMemoryTest")
        .takes({flag("Write")})
        .returns({integer("Records", 0, 16).notChecking(limits)});
    group.command(91, "Set_SerialNumber")
        .takes({text("SerialNumber", 12, 12)})
        .returns({text("Country", 1, 2).range(1, 32).notChecking(minLength)});
    group.command(101, "Set_OperatorPassword_Jumper").takes({operatorCode, password("NewPassword")});
    group.command(116, "Get_FiscalMemory")
        .takes(
            {fixedNumber("Operation", 0), text("Address", 1, 6), integer("nBytes", 1, 106).notChecking(type)})
        .returns({text("Data", 0, 2048).unchecked()});
    group.command(253, "Operations").takes({integer("Option", 0, 3).byDefault(0), text("Value", 1, 8)});
    // The blank is part of the name that clients set.
    group.command({253, 1}, "Set_Password")
        .takes({fixedNumber("Option", 1), password("OldPasw"), password("NewPasw ")});
}

} // namespace vexo::catalogue
