#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {
namespace {

// Where a variable's name ends in blanks, they are part of the name that goes to the device.

void addKeyLocks(Variables variables) {
    variables.readWriteFlags({"DsblKeyZreport", "DsblKeyXreport", "DsblKeyDiagnostics", "DsblKeyFmReports",
                              "DsblKeyOperatorsReports", "DsblKeyJournal", "DsblKeyDateTime",
                              "DsblKeyCloseReceipt", "DsblKeyCancelReceipt"});
}

void addSerialAndBluetooth(Variables variables, const CatalogueVariant& variant) {
    constexpr Parameter baudRate = integer("FpComBaudRate", 0, 9);
    variables.read({baudRate});
    if (variant.settableBaudRate)
        variables.write({baudRate});
    variables.readWrite({
        flag("BthEnable"),
        flag("BthDiscoverability"),
        integer("BthPairing", 0, 2),
        text("BthPinCode", 4, 4).optional(),
        text("BthVersion", 1, 20).optional(),
        textUpTo("BthAddress", 128),
    });
}

void addPrinting(Variables variables, const CatalogueVariant& variant) {
    variables.readWrite({
        integer("BarCodeHeight", 1, 10),
        flag("BarcodeName"),
        flag("AutoPaperCutting").byDefault(1),
    });
    if (variant.backFeed)
        variables.write({integer("BackFeedSteps", 0, 999).byDefault(0)});
    variables.readWrite({
        flag("PaperCuttingType"),
        integer("TimeOutBeforePrintFlush", 1, 999999999),
        flag("NetInterfaceToUse"),
        integer("MainInterfaceType", 0, 4),
        flag("FlushAtEndOnly"),
        integer("Line_spacing", 0, 5),
    });
}

// The reports that are printed with the daily closure.
void addConnectedReports(Variables variables, const CatalogueVariant& variant) {
    const bool sellsArticles = !variant.currencyExchange;
    variables.readWriteFlags({"EcrConnectedOperReport"});
    if (sellsArticles)
        variables.readWriteFlags({"EcrConnectedGroupsReport"});
    if (variant.readableDepartmentReportLink)
        variables.read({flag("EcrConnectedDeptReport")});
    if (sellsArticles) {
        variables.write({flag("EcrConnectedDeptReport")});
        variables.readWriteFlags({"EcrConnectedPluSalesReport"});
    }
    variables.readWriteFlags({"EcrConnectedCashReport ", "EcrLogReport"});
}

void addRegisterOptions(Variables variables, const CatalogueVariant& variant) {
    variables.readWrite({integer("EcrLogNumber", 1, 999999)});
    variables.readWriteFlags({"EcrAskForPassword", "EcrAskForVoidPassword", "EcrSafeOpening"});
    addConnectedReports(variables, variant);
    variables.readWrite({
        flag("EcrPluDailyClearing"),
        integer("EcrNumberBarcode", 0, 4),
        flag("EcrOnlyAdminOpenShift"),
        textUpTo("EcrScaleBarMask", 10),
        integer("AutoPowerOff", 0, 15).length(0, 1),
    });
    variables.read({integer("EcrMode", 0, 3)});
    if (variant.salesKeyboard)
        variables.readWrite({integer("EcrMidnightWarning", 0, 3600)});
}

void addForeignCurrency(Variables variables) {
    variables.readWrite({textUpTo("CurrNameLocal", 3), textUpTo("CurrNameForeign", 3)});
    variables.write({money("ExchangeRate", "0.00", "9999.99999").alsoChecking(type)});
    variables.read({integer("ExchangeRate", 0, 999999999)});
}

// These are lists: the index chooses the unit, operator, department or payment.
void addNames(Variables variables, const CatalogueVariant& variant) {
    variables.readWrite({
        text("Unit_name", 1, 6).range(0, "").alsoChecking(type),
        textUpTo("OperName", 20),
        textUpTo("OperPasw", 8),
    });
    if (!variant.currencyExchange)
        variables.readWrite({text("Dept_name", 1, 32).optional()});
    variables.readWrite({flag("Payment_forbidden").length(0, 1), text("PayNamePgmbl", 1, 16).optional()});
}

void addSalesKeys(Variables variables) {
    variables.readTexts({"PYxx_Pgm"});
    variables.readWrite({
        integer("KTxx_PluCode", 0, 99999).length(0, 5),
        integer("KeyNDB_value", 0, 999999999),
        integer("KeyNDB_percentage", 0, 99999).length(0, 5),
        integer("KeyOTS_value", 0, 999999999),
        integer("KeyOTS_percentage", 0, 99999).length(0, 5),
        flag("KeyNDB_forbidden"),
        flag("KeyOTS_forbidden"),
        textUpTo("PluDiscountName", 16),
        textUpTo("StlDiscountName", 16),
    });
}

void addNetwork(Variables variables) {
    variables.readTexts({"IMEI", "APN", "APN_User", "APN_Pass"});
    variables.readTexts({"SimPin", "SimICCID", "SimIMSI", "SimTelNumber"});
    variables.readWrite({
        textUpTo("LanMAC", 12),
        flag("DHCPenable"),
        textUpTo("LAN_IP", 15),
        textUpTo("LAN_NetMask", 15),
        textUpTo("LAN_Gateway", 15),
        textUpTo("LAN_PriDNS", 15),
        text("LAN_SecDNS", 1, 15).optional(),
    });
    variables.readTexts({"LANport_fpCommands"});
}

void addFiscalState(Variables variables, const CatalogueVariant& variant) {
    variables.readTexts({"nZreport", "nReset", "nVatChanges"});
    variables.read({flag("nIDnumberChanges")});
    variables.readTexts({"nFMnumberChanges"});
    variables.read({flag("nTAXnumberChanges")});
    variables.readTexts({"nHeaderChanges", "valVat", "IDnumber", "FMnumber", "TAXnumber"});
    variables.readTexts({"UserIsVatRegistered", "FmWriteDateTime", "LastValiddate"});
    variables.read({flag("Fiscalized"), flag("DFR_needed"), integer("nBon", 0, 999999)});
    variables.readTexts({"nFBon", variant.currencyExchange ? "nFBonDailyCount  " : "nFBonDailyCount "});
    variables.readTexts({"nRBonDailyCount", "Block24h", "CurrClerk", "EJNumber"});
}

} // namespace

// 255  OperName|2|Maria|  ->  0|          writes
// 255  OperName|2||       ->  0|Maria|    reads
void addGeneralVariables(Variables variables, const CatalogueVariant& variant) {
    if (variant.currencyExchange)
        variables.write({flag("EcrConnectedCurrReport")});
    variables.write({text("other_text", 1, variant.lineWidth).checking(presence | type | limits)});
    // Entries are numbered in the order of their creation, and the locks are early among the writes but
    // late among the reads.
    if (variant.keyLocks && variables.writes())
        addKeyLocks(variables);
    addSerialAndBluetooth(variables, variant);
    addPrinting(variables, variant);
    addRegisterOptions(variables, variant);
    if (!variant.currencyExchange)
        addForeignCurrency(variables);
    addNames(variables, variant);
    if (variant.salesKeyboard)
        addSalesKeys(variables);
    variables.readWrite({textUpTo("ServMessage", variant.lineWidth), textUpTo("ServiceDate", 17)});
    addNetwork(variables);
    addFiscalState(variables, variant);
    if (variant.keyLocks && variables.reads())
        addKeyLocks(variables);
    variables.read({flag("ProfileType"), flag("Profile_startDate"), flag("Profile_endDate")});
    variables.readTexts({"DecimalPoint"});
}

} // namespace vexo::catalogue
