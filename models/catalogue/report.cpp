#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {
namespace {

constexpr Parameter reportLetter(const char* letter) {
    return fixedLetter("ReportType", letter);
}

constexpr Parameter period[] = {text("StartDate", 8, 8).optional(), text("EndDate", 8, 8).optional()};

// 69  Z|  ->  0|4|7.50|0.00|...     "X" prints the same report and leaves the day open
void addDailyReports(Group& group, const CatalogueVariant& variant) {
    Command closure = group.command(69, "Daily_Closure")
                          .takes({reportLetter("X").oneOf("X|Z")})
                          .returns({zReportNumber("nRep").optional()});
    if (variant.currencyExchange) {
        closure.returnsEach(total, {"ComB", "ComS", "TaxB", "TaxS", "TotVAT"});
        group.command(69, "Currency").takes({reportLetter("D")});
    } else {
        closure.returnsEach(total, {"TotA", "TotB", "TotC", "TotD", "TotE", "TotF"})
            .returnsEach(total, {"TotEXEPTAT", "TotSInv", "VatSInv"});
        group.command(69, "ECR").takes({reportLetter("E")});
        group.command(69, "Departments").takes({reportLetter("D")});
        group.command(69, "ItemGroups").takes({reportLetter("G")});
    }
}

void addFiscalMemoryReports(Group& group, const CatalogueVariant& variant) {
    constexpr Parameter reportType = integer("ReportType", 0, 11).listing("0|1|10|11");
    constexpr Parameter startNumber = zReportNumber("StartNumber").length(1, 1).checking(type | lowLimit);
    constexpr Parameter emptyField = textUpTo("emptyParam", 0);
    constexpr Parameter nextLine[] = {fixedNumber("ReportType", 3), emptyField, emptyField};
    const Parameter line = textUpTo("TextData", variant.reportLineWidth);

    group.command(94, "FM_ByDates").takes({reportType}).takes(period);
    group.command({94, 1}, "FM_ByDates_NextLine").takes(nextLine).returns({line});
    group.command(95, "FM_ByZReports").takes({reportType, startNumber, startNumber.named("EndNumber")});
    group.command({95, 1}, "FM_ByZReports_NextLine").takes(nextLine).returns({line});
}

} // namespace

void add_DDCommands_Report(Group& group, const CatalogueVariant& variant) {
    addDailyReports(group, variant);
    addFiscalMemoryReports(group, variant);
    group.command(105, "Operators")
        .takes({
            operatorNumber("FirstOperator").optional(),
            operatorNumber("LastOperator").optional(),
            flag("ClearType").optional(),
        });
    if (variant.currencyExchange) {
        group.command(129, "UserPeriodic").takes(period);
    } else {
        group.command(111, "PLU")
            .takes({
                integer("ReportType", 0, 5),
                pluNumber("FirstPLU", variant.maxPlu).optional().byDefault(1),
                pluNumber("LastPLU", variant.maxPlu).optional(),
            });
    }
}

} // namespace vexo::catalogue
