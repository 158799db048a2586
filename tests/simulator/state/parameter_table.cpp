#include "tests/simulator/state/parameter_table.h"

#include "tests/simulator/state/models.h"
#include "tests/simulator/state/receipt.h"

namespace vexo::sim {
namespace {

using Table = QHash<QString, Parameter>;

Parameter text(const QString& value) {
    return {.values = {value}};
}

Parameter number(qint64 value, qint64 low, qint64 high) {
    return {.values = {QString::number(value)}, .range = Parameter::Range{low, high}};
}

Parameter flag(bool on) {
    return number(on ? 1 : 0, 0, 1);
}

Parameter list(QStringList firstValues, int count) {
    firstValues.resize(count);
    return {.values = firstValues};
}

Parameter numbered(const QString& prefix, int count) {
    Parameter parameter;
    for (int i = 1; i <= count; ++i)
        parameter.values += prefix + QString::number(i);
    return parameter;
}

Parameter repeated(Parameter parameter, int count) {
    parameter.values = QStringList(count, parameter.values.first());
    return parameter;
}

Parameter readOnly(Parameter parameter) {
    parameter.readOnly = true;
    return parameter;
}

Table printing() {
    return {
        {"PrnQuality", number(10, 0, 20)},
        {"BarcodePrint", flag(false)},
        {"LogoPrint", flag(false)},
        {"EmptyLineAfterTotal", flag(false)},
        {"Bold_payments", flag(false)},
        {"BarcodeName", flag(false)},
        {"PaperCuttingType", flag(false)},
        {"FlushAtEndOnly", flag(false)},
        {"DblHeigh_totalinreg", flag(true)},
        {"ItemsCount", flag(true)},
        {"AutoPaperCutting", flag(true)},
        {"IntUseReceipts", number(1, 0, 9)},
        {"ForeignPrint", number(0, 0, 2)},
        {"PrintColumns", number(42, 42, 64)},
        {"BarCodeHeight", number(5, 1, 10)},
        {"TimeOutBeforePrintFlush", number(200, 1, 999'999'999)},
        {"Line_spacing", number(0, 0, 5)},
        {"Header", readOnly(list({"MAGAZIN EXEMPLU SRL", "Strada Morii 1, Braşov"}, headerLineCount))},
        {"Footer", list({"Vă mulţumim!"}, headerLineCount)},
        {"other_text", text("")},
    };
}

Table operation() {
    return {
        {"EcrLogNumber", number(1, 1, 999'999)},
        {"EcrAskForPassword", flag(false)},
        {"EcrAskForVoidPassword", flag(false)},
        {"EcrConnectedOperReport", flag(false)},
        {"EcrConnectedGroupsReport", flag(false)},
        {"EcrConnectedDeptReport", flag(false)},
        {"EcrConnectedPluSalesReport", flag(false)},
        {"EcrConnectedCashReport", flag(false)},
        {"EcrConnectedCurrReport", flag(false)},
        {"EcrLogReport", flag(false)},
        {"EcrPluDailyClearing", flag(false)},
        {"EcrOnlyAdminOpenShift", flag(false)},
        {"AirPortLocated", flag(false)},
        {"AlteTaxeplus", flag(false)},
        {"KeyNDB_forbidden", flag(false)},
        {"KeyOTS_forbidden", flag(false)},
        {"EcrSafeOpening", flag(true)},
        {"EcrNumberBarcode", number(1, 0, 4)},
        {"EcrScaleBarMask", text("28NNNNNWWW")},
        {"AutoPowerOff", number(10, 0, 15)},
        {"BkLight_AutoOff", number(1, 0, 5)},
        {"RegModeOnIdle", number(0, 0, INT_MAX)},
        {"EcrMidnightWarning", number(0, 0, 3600)},
        {"KeyNDB_value", number(100, 0, 999'999'999)},
        {"KeyNDB_percentage", number(500, 0, 99'999)},
        {"KeyOTS_value", number(200, 0, 999'999'999)},
        {"KeyOTS_percentage", number(1000, 0, 99'999)},
        {"PluDiscountName", text("REDUCERE")},
        {"StlDiscountName", text("REDUCERE TOTAL")},
        {"CurrNameLocal", text("LEI")},
        {"CurrNameForeign", text("EUR")},
        {"ExchangeRate", text("495120")},
        {"Payment_forbidden", repeated(flag(false), paymentTypeCount)},
        {"PayNamePgmbl", text("ALTE METODE")},
        {"PYxx_Pgm", repeated(text("0"), paymentTypeCount)},
        {"OperName", numbered("OPERATOR ", operatorCount)},
        {"OperPasw", repeated(text("7362"), operatorCount)},
        {"Dept_name", numbered("DEPARTAMENT ", 99)},
        {"ItemGroups_name", numbered("GRUPA ", 99)},
        {"Unit_name", list({"buc", "kg", "l", "m"}, 20)},
        {"ServMessage", list({}, 10)},
        {"ServiceDate", text("15-06-30 23:59:59")},
    };
}

Table connections() {
    return {
        {"FpComBaudRate", number(7, 0, 9)},
        {"MainInterfaceType", number(0, 0, 4)},
        {"NetInterfaceToUse", number(1, 0, 2)},
        {"BthEnable", flag(false)},
        {"BthDiscoverability", flag(false)},
        {"BthPairing", number(0, 0, 2)},
        {"BthPinCode", text("0000")},
        {"BthVersion", text("4.2")},
        {"BthAddress", text("020000000002")},
        {"LanMAC", text("020000000001")},
        {"DHCPenable", flag(false)},
        {"LAN_IP", text("192.0.2.10")},
        {"LAN_NetMask", text("255.255.255.0")},
        {"LAN_Gateway", text("192.0.2.1")},
        {"LAN_PriDNS", text("192.0.2.2")},
        {"LAN_SecDNS", text("192.0.2.3")},
        {"LANport_fpCommands", number(3999, 1, 65'535)},
        {"WLAN_DHCPenable", flag(true)},
        {"WLAN_IP", text("198.51.100.10")},
        {"WLAN_NetMask", text("255.255.255.0")},
        {"WLAN_Gateway", text("198.51.100.1")},
        {"WLAN_PriDNS", text("198.51.100.2")},
        {"WLAN_SecDNS", text("198.51.100.3")},
        {"WLAN_AP_SSID", text("magazin")},
        {"WLAN_AP_Password", text("parola-wifi")},
        {"WLAN_AP_Security", number(3, 0, 3)},
        {"APN", numbered("apn", 2)},
        {"APN_User", numbered("user", 2)},
        {"APN_Pass", numbered("parola", 2)},
        {"SimPin", text("1111")},
        {"IMEI", readOnly(text("000000000000001"))},
        {"SimICCID", readOnly(text("8940000000000000001"))},
        {"SimIMSI", readOnly(text("001010000000001"))},
        {"SimTelNumber", readOnly(text("0700000000"))},
    };
}

Table fiscalData() {
    return {
        {"IDnumber", readOnly(text("VX0000000001"))},
        {"FMnumber", readOnly(text("4000000001"))},
        {"TAXnumber", readOnly(text("CIF  RO12345678"))},
        {"UserIsVatRegistered", readOnly(text("1"))},
        {"Fiscalized", readOnly(text("1"))},
        {"valVat", readOnly(list({"1900", "900", "500", "0", "1100", "10001", "10000"}, vatGroupCount))},
        {"nZreport", readOnly(text("0"))},
        {"nReset", readOnly(text("0"))},
        {"nBon", readOnly(text("0"))},
        {"nFBon", readOnly(text("0"))},
        {"nFBonDailyCount", readOnly(text("0"))},
        {"nRBonDailyCount", readOnly(text("0"))},
        {"DFR_needed", readOnly(text("0"))},
        {"Block24h", readOnly(text("0"))},
        {"EcrMode", readOnly(text("0"))},
        {"ProfileType", readOnly(text("0"))},
        {"isMresetFileActivated", readOnly(text("0"))},
        {"nVatChanges", readOnly(text("1"))},
        {"nIDnumberChanges", readOnly(text("1"))},
        {"nFMnumberChanges", readOnly(text("1"))},
        {"nTAXnumberChanges", readOnly(text("1"))},
        {"nHeaderChanges", readOnly(text("1"))},
        {"CurrClerk", readOnly(text("1"))},
        {"EJNumber", readOnly(text("1"))},
        {"FmWriteDateTime", readOnly(text("15-01-24 09:00:00"))},
        {"LastValiddate", readOnly(text("15-01-24 09:00:00"))},
        {"Profile_startDate", readOnly(text("15-01-24"))},
        {"Profile_endDate", readOnly(text("00-00-00"))},
        {"DecimalPoint", readOnly(text("2"))},
    };
}

Table printersOnly() {
    return {
        {"BackFeedSteps", number(120, 0, 999)}, {"DsblKeyCancelReceipt", flag(false)},
        {"DsblKeyCloseReceipt", flag(false)},   {"DsblKeyDateTime", flag(false)},
        {"DsblKeyDiagnostics", flag(false)},    {"DsblKeyFmReports", flag(false)},
        {"DsblKeyJournal", flag(false)},        {"DsblKeyOperatorsReports", flag(false)},
        {"DsblKeyXreport", flag(false)},        {"DsblKeyZreport", flag(false)},
    };
}

} // namespace

QHash<QString, Parameter> initialParameters(const Model& model) {
    Table table;
    for (const auto group : {printing, operation, connections, fiscalData})
        table.insert(group());
    if (model.kind != ModelKind::CashRegister)
        table.insert(printersOnly());
    table["KTxx_PluCode"] = repeated(number(0, 0, 99'999), std::max(1, model.programmableKeys));
    if (model.kind == ModelKind::ExchangePrinter)
        table["Dept_name"] = list({"EUR", "USD", "GBP", "CHF", "HUF", "MDL"}, 200);
    return table;
}

} // namespace vexo::sim
