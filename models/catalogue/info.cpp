#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {
namespace {

constexpr Parameter dayTotal(const char* name) {
    return shortAmount(name).unchecked();
}

constexpr Parameter dayCount(const char* name) {
    return integer(name, 0, maxInteger);
}

void addHeader(Group& group, const CatalogueVariant& variant) {
    const Parameter line = text("Data", 0, variant.lineWidth);

    group.command(43, "Get_HeaderLines")
        .takes({fixedLetter("OperationType", "I").notChecking(lengths)})
        .returns({
            integer("HdrChanges", 0, 16).notChecking(type),
            integer("MaxHdrChanges", 0, 16).notChecking(type),
            integer("MaxHdrLines", 0, 10).notChecking(type),
        });
    group.command({.number = 43, .variant = 1, .version = 2}, "Get_HeaderLines_Buffer")
        .takes({text("OperationType", 1, 1).byDefault("W"), headerLineIndex})
        .returns({line});
    group.command({43, 2}, "Get_HeaderLines_RecordData")
        .takes({
            text("OperationType", 1, 1).optional().byDefault("R"),
            headerLineIndex,
            integer("RecordNum", 1, 16).notChecking(type),
        })
        .returns({line, integer("nZRep", 0, maxZReport), text("DateTime", 8, 22)});
}

void addRatesAndClock(Group& group) {
    const auto activeRate = [](const char* name) { return vatRate(name).length(4, 7); };

    group.command(45, "Get_ModeConnectionWithPC");
    group.command(50, "Get_ActiveTaxRates")
        .returns({integer("nZreport", 0, maxZReport).notChecking(limits)})
        .returnsEach(activeRate, {"TaxA", "TaxB", "TaxC", "TaxD", "TaxE", "TaxF", "TaxG"})
        .returns({dateAndTime("DateTime").optional()});
    group.command(62, "Get_DateTime").returns({clockReading});
}

void addFiscalMemoryTotals(Group& group) {
    const auto recordedSum = [](const char* name) { return money(name).checking(presence); };

    group.command(64, "Get_LastFiscEntry")
        .takes({flag("dataType").notChecking(type).byDefault(0)})
        .returns({zReportNumber("nRep")})
        .returnsEach(recordedSum, {"SumA", "SumB", "SumC", "SumD", "SumE", "SumF", "SumG", "SumSInv"})
        .returns({dateAndTime("fiscalRecordDate")});
    group.command(65, "Get_DailyTaxation")
        .takes({integer("dataType", 0, 3).notChecking(type).byDefault(0)})
        .returns({zReportNumber("nRep")})
        .returnsEach(total, {"SumA", "SumB", "SumC", "SumD", "SumE", "SumF", "SumG"});
    group.command(68, "Get_Remaining_ZReportEntries").returns({zReportNumber("ReportsLeft")});
}

// 76  ->  0|1|17|4|2|1|7.50|0.00|     an open receipt with one sale and nothing paid
void addState(Group& group) {
    group.command(71, "Print_Diagnostic").takes({integer("InfoType", 0, 6).byDefault(0)});
    group.command(74, "Get_Status").returns({text("StatusBytes", 8, 8).checking(presence)});
    group.command(76, "Get_FiscalTransaction")
        .returns({
            flag("IsOpen"),
            documentNumber("Number"),
            zReportNumber("FMNumberRep").length(1, 8),
            documentNumber("FMNumber"),
            integer("Items", 1, 9999).length(1, 7),
            shortAmount("Amount").optional(),
            shortAmount("Payed").optional(),
        });
    group.command(86, "Get_LastFiscalRecord_Date").returns({clockReading});
}

void addSalesByGroup(Group& group, const CatalogueVariant& variant) {
    constexpr Parameter sales = integer("TotSales", 0, 99999999).checking(presence);

    group.command(87, "Get_ItemGroup")
        .takes({integer("ItemGroup", 1, 99)})
        .returns({sales, shortAmount("TotSum").optional(), text("Name", 0, variant.itemGroupNameWidth)});
    group.command({88, 1}, "Get_Department")
        .takes({integer("Department", 1, 99)})
        .returns({sales, money("TotSum").checking(presence), text("Name", 0, 32)});
}

void addExchangeByCurrency(Group& group) {
    const auto figure = [](const char* name) { return text(name, 1, 128).unchecked(); };

    group.command({88, 1}, "Get_Currency")
        .takes({text("Nomenclature", 3, 3).unchecked()})
        .returnsEach(figure, {"CurrB", "ComB", "CurrS", "ComS"});
}

void addDiagnostics(Group& group) {
    constexpr Parameter code = integer("Code", minInteger, maxInteger);

    group.commandWithOwnErrorCode(90, "Get_Diagnostic")
        .takes({text("Calculate", 0, 1).checking(type).listing("|1").byDefault(1)})
        .returns({
            code.named("ErrorCode").notChecking(limits),
            text("Name", 1, 32),
            text("FwRev", 1, 6),
            text("FwDate", 1, 7),
            text("FwTime", 1, 4),
            text("Checksum", 1, 4),
            text("Sw", 1, 8),
            text("SerialNumber", 1, 13),
        });
    group.command(99, "Get_TaxNumber").returns({text("TAXNumber", 1, 18)});
    group.command(100, "Get_Error")
        .takes({code.named("input_Code")})
        .returns({code, text("ErrorMessage", 0, 65535).unchecked()});
}

void addCurrentReceipt(Group& group, const CatalogueVariant& variant) {
    const auto totalToWholeLimit = [](const char* name) { return total(name).range("0.00", "9999999.00"); };

    Command receipt = group.command(103, "Get_CurrentReceipt");
    if (variant.currencyExchange) {
        receipt.returns({
            flag("receiptType").unchecked(),
            text("CurrencyName", 3, 64).unchecked(),
            total("Quantity"),
            totalToWholeLimit("Commision"),
        });
    } else {
        receipt.returnsEach(total, {"SumVatA", "SumVatB", "SumVatC"})
            .returnsEach(totalToWholeLimit, {"SumVatD", "SumVatE", "SumVatF", "SumEXCEPTAT"})
            .returns({flag("Inv")});
    }
}

Command dailyFigures(Group& group, CommandId id, const char* name, int reportType) {
    return group.command(id, name).takes({fixedNumber("ReportType", reportType).optional()});
}

constexpr Parameter countAndSum[] = {dayCount("Num"), dayTotal("Sum")};

void addDailySales(Group& group) {
    dailyFigures(group, {110, 1}, "Get_Daily_NumAndSumsOfSells", 2).returns(countAndSum);
    dailyFigures(group, {110, 2}, "Get_Daily_NumAndSumsOfDiscounts", 3)
        .returns({dayCount("qSur"), dayTotal("sSur")})
        .returns({dayCount("qDis"), dayTotal("sDis")})
        .returns({dayCount("qDisPlu"), dayTotal("sDisPlu")})
        .returns({dayCount("qDisStl"), dayTotal("sDisStl")});
}

void addDailyExchange(Group& group) {
    dailyFigures(group, {110, 1}, "Get_Daily_NumAndSumsOfBuys", 1).returns(countAndSum);
    dailyFigures(group, {.number = 110, .variant = 1, .version = 1}, "Get_Daily_NumAndSumsOfSells", 2)
        .returns(countAndSum);
    dailyFigures(group, {110, 2}, "Get_Daily_NumAndSumsOfCommTax", 3)
        .returns({dayCount("num_Commissions_FromBuy").unchecked(), dayTotal("sum_Commissions_FromBuy")})
        .returns({dayCount("num_Commissions_FromSell").unchecked(), dayTotal("sum_Commissions_FromSell")})
        .returns({dayCount("num_Taxes_FromBuy").unchecked(), dayTotal("sum_Taxes_FromBuy")})
        .returns({dayCount("num_Taxes_FromSell").unchecked(), dayTotal("sum_Taxes_FromSell")});
}

// 110  2|  ->  0|14|312.40|     fourteen receipts so far today
void addDailyFigures(Group& group, const CatalogueVariant& variant) {
    dailyFigures(group, {110}, "Get_Daily_Payments", 0)
        .returnsEach(dayTotal, {"Pay0", "Pay1", "Pay2", "Pay3", "Pay4"})
        .returnsEach(dayTotal, {"Pay5", "Pay6", "Pay7", "Pay8", "Pay9", "ForeignPay"});
    if (variant.currencyExchange)
        addDailyExchange(group);
    else
        addDailySales(group);
    dailyFigures(group, {110, 3}, "Get_Daily_NumAndSumsOfCorrections", 4)
        .returns({dayCount("qVoid"), dayTotal("sVoid")})
        .returns({dayCount("qAnul"), dayTotal("sAnul")});
    dailyFigures(group, {110, 4}, "Get_Daily_CashInCashOut", 5)
        .returns({integer("qCashIn1", 1, maxInteger), dayTotal("sCashIn1")})
        .returns({integer("qCashOut1", 1, maxInteger), dayTotal("sCashOut1")})
        .returns({integer("qCashIn2", 1, maxInteger), dayTotal("sCashIn2")})
        .returns({integer("qCashOut2", 1, maxInteger), dayTotal("sCashOut2")});
}

void addOperatorFigures(Group& group) {
    const auto count = [](const char* name) { return integer(name, 0, 65535); };

    group.command(112, "Get_Operator")
        .takes({operatorNumber("Operator")})
        .returns({count("Receipts"), dayTotal("Total")})
        .returns({count("nDiscount"), dayTotal("Discount")})
        .returns({count("nDiscPlu"), dayTotal("DiscPlu")})
        .returns({count("nDiscStl"), dayTotal("DiscStl")})
        .returns({count("nSurcharge").length(1, 8), dayTotal("Surcharge")})
        .returns({count("nVoid").length(1, 8), dayTotal("Void")});
}

void addIdentity(Group& group, const CatalogueVariant& variant) {
    group.command(123, "Get_Device")
        .takes({fixedLetter("Option", "1").checking(listedValue)})
        .returns({
            text("SerialNumber", 10, 12),
            text("FMnumber", 1, 12),
            textUpTo("Headerline1", variant.lineWidth),
            textUpTo("Headerline2", variant.lineWidth),
            text("TAXnumber", 1, 18),
        });
    group.command({123, 1}, "Get_Last_FiscalReceipt")
        .takes({fixedLetter("Option", "3").checking(listedValue)})
        .returns({
            integer("BonFiscal", 1, 9999).checking(presence | lengths),
            dateAndTime("DateBonFiscal "), // The blank is part of the name that clients ask for.
            zReportNumber("Znumber").checking(limits),
            dateAndTime("ZDate").optional(),
        });
}

} // namespace

void add_DDCommands_Info(Group& group, const CatalogueVariant& variant) {
    addHeader(group, variant);
    addRatesAndClock(group);
    addFiscalMemoryTotals(group);
    addState(group);
    if (variant.currencyExchange)
        addExchangeByCurrency(group);
    else
        addSalesByGroup(group, variant);
    addDiagnostics(group);
    addCurrentReceipt(group, variant);
    addDailyFigures(group, variant);
    addOperatorFigures(group);
    addIdentity(group, variant);
    addGeneralVariables(group.variables(Entries::Reads), variant);
}

} // namespace vexo::catalogue
