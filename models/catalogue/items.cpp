#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {
namespace {

/// Command 107 does all the work on the article database; this letter, whose case matters, says which.
constexpr Parameter option(const char* letter) {
    return fixedLetter("Option", letter);
}

constexpr Parameter stock(const char* name) {
    return quantity(name, "99999.999").length(1, 9).alsoChecking(type);
}

constexpr Parameter barcode(const char* name) {
    return textUpTo(name, 13).alsoChecking(type);
}

constexpr Parameter taxGroup = integer("TaxGr", 1, 7);
constexpr Parameter department = integer("Department", 0, 99);
constexpr Parameter itemGroup = integer("Group", 1, 99);
constexpr Parameter barcodes[] = {barcode("Bar1"), barcode("Bar2"), barcode("Bar3"), barcode("Bar4")};
constexpr Parameter nameAndUnit[] = {text("Name", 1, 72), integer("mUnit", 0, 19).length(1, 1)};

// 107  P|12|1|0|1|0|2.50|A|40.000|5941234567890||||Paine|0|  ->  0|
void addProgramming(Group& group, const CatalogueVariant& variant) {
    const Parameter plu = pluNumber("input_PLU", variant.maxPlu);
    const Parameter capacity = plu.range(0, variant.maxPlu);

    group.command(107, "Get_ItemsInformation")
        .takes({option("I")})
        .returns({capacity.named("Total"), capacity.named("Prog"), integer("NameLen", 0, 72)});
    group.command({107, 1}, "Set_Item")
        .takes({
            option("P"),
            plu,
            taxGroup,
            department.named("Dep"),
            itemGroup,
            integer("PriceType", 0, variant.maxPriceType),
            shortAmount("Price").alsoChecking(type),
            fixedLetter("AddQty", "A").checking(type | lengths),
            stock("Quantity"),
        })
        .takes(barcodes)
        .takes(nameAndUnit);
    group.command({107, 2}, "Set_ItemQuantity").takes({option("A"), plu, stock("Quantity")});
    group.command({107, 3}, "Del_ItemsInRange")
        .takes({
            option("D"),
            plu.named("First_PLU"),
            plu.named("Last_PLU").optional().byDefault(variant.maxPlu),
        });
}

// 107  R|12|  ->  0|12|1|0|1|0|2.50|7.50|3.000|37.000|5941234567890||||Paine|0|
void addReading(Group& group, const CatalogueVariant& variant) {
    const Parameter plu = pluNumber("input_PLU", variant.maxPlu);
    const Parameter foundPlu = plu.named("PLU");
    const auto articleReading = [&](int commandVariant, const char* name) {
        return group.command({107, commandVariant}, name)
            .returns({foundPlu, taxGroup, department, itemGroup, integer("PriceType", 0, 2)})
            .returns({shortAmount("Price"), money("Turnover").length(1, 12)})
            .returnsEach(stock, {"SoldQty", "StockQty"})
            .returns(barcodes)
            .returns(nameAndUnit);
    };

    articleReading(4, "Get_ItemData").takes({option("R"), plu});
    articleReading(5, "Get_FirstFoundProgrammed").takes({option("F"), plu});
    articleReading(6, "Get_LastFoundProgrammed").takes({option("L"), plu});
    articleReading(7, "Get_NextProgrammed").takes({option("N")});
    articleReading(8, "Get_FirstFoundWithSales").takes({option("f"), plu});
    articleReading(9, "Get_LastFoundWithSales").takes({option("l"), plu});
    articleReading(10, "Get_NextFoundWithSales").takes({option("n")});
    group.command({107, 11}, "Get_FirstNotProgrammed")
        .takes({option("X"), plu})
        .returns({foundPlu.optional()});
    group.command({107, 12}, "Get_LastNotProgrammed")
        .takes({option("x"), plu})
        .returns({foundPlu.optional()});
}

} // namespace

void add_DDCommands_Items(Group& group, const CatalogueVariant& variant) {
    if (!variant.currencyExchange) {
        addProgramming(group, variant);
        addReading(group, variant);
    }
    group.variables(Entries::WritesAndReads).readWrite({text("ItemGroups_name", 1, 32).optional()});
}

} // namespace vexo::catalogue
