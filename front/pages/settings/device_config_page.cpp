#include "front/pages/settings/device_config_page.h"

#include "front/widgets/controls.h"
#include "front/widgets/wrapping_check_box.h"

#include <span>

namespace vexo::front {
namespace {

using enum TDeviceModel;

constexpr const char* usualBackFeed = "120";

struct Flag {
    const char* parameter;
    const char* control;
    const char* caption;
    bool salesOnly = false;
};

constexpr Flag behaviourFlags[] = {
    {.parameter = "EcrSafeOpening", .control = "chbOpenDrawer", .caption = "Open drawer on each total"},
    {.parameter = "EcrAskForPassword", .control = "chbNoPasswords", .caption = "Ask for password"},
    {.parameter = "EcrAskForVoidPassword",
     .control = "chbAskPassVoids",
     .caption = "Ask for password on void"},
    {.parameter = "AirPortLocated", .control = "chbx_AirPortLocated", .caption = "Airport use"},
    {.parameter = "DsblKeyCloseReceipt",
     .control = "chbx_DsblKeyCloseReceipt",
     .caption = "Disable key \"Close Receipt\""},
    {.parameter = "DsblKeyCancelReceipt",
     .control = "chbx_DsblKeyCancelReceipt",
     .caption = "Disable key \"Cancel Receipt\""},
    {.parameter = "AlteTaxeplus", .control = "chbx_AlteTaxeplus", .caption = "Alte taxe plus PLU"},
};

constexpr Flag dailyReportFlags[] = {
    {.parameter = "EcrPluDailyClearing",
     .control = "chbZReportPLUclear",
     .caption = "On Z report auto-clear PLU turnovers",
     .salesOnly = true},
    {.parameter = "EcrConnectedCashReport", .control = "chbRelatedECRRep", .caption = "Related ECR report"},
    {.parameter = "EcrConnectedOperReport",
     .control = "chbRelatedOPERRep",
     .caption = "Related report on operators"},
    {.parameter = "EcrConnectedPluSalesReport",
     .control = "chbRelatedITEMRep",
     .caption = "Related report on articles",
     .salesOnly = true},
    {.parameter = "EcrConnectedDeptReport",
     .control = "chbRelatedDEPTRep",
     .caption = "Related report on departments",
     .salesOnly = true},
    {.parameter = "EcrConnectedGroupsReport",
     .control = "chbRelatedGrpRep",
     .caption = "Related report on stock group",
     .salesOnly = true},
    {.parameter = "EcrLogReport", .control = "chbLogRep", .caption = "Related log report"},
};

/// By parameter.
using Bindings = QHash<QString, Binding>;

Group* makeValues(Bindings& bindings) {
    auto* group = new Group("grpbDevConfig");
    const QStringList emptyItem{QString()};
    bindings["EcrLogNumber"] = asText(group->add("Logical number:", makeEdit("ledLogical")));
    bindings["EcrScaleBarMask"] = asTextOrBlank(group->add("Barcode mask:", makeEdit("ledBarMask")));
    bindings["EcrNumberBarcode"] = asItemNumber(
        group->add("Barcode count:", makeCombo("cbxBarcodeCnt", numberItems(1, 4) + emptyItem)), 1);
    bindings["AutoPowerOff"] =
        asItemNumber(group->add("Auto-power off (min):", makeCombo("cbxAutoOff", numberItems(0, 15))));
    bindings["BkLight_AutoOff"] = asItemNumber(
        group->add("Light auto-off (min):", makeCombo("cbxLightOff", numberItems(0, 5) + emptyItem)));

    auto* mainInterface = makeCombo("cbx_MainInterfaceType", {"AUTO", "RS232", "BLUETOOTH", "USB", "LAN"});
    auto* netInterface = makeCombo("cbx_NetInterfaceToUse", {"LAN", "GPRS ( default)", "WLAN"}, 1);
    auto* backFeed =
        makeEdit("ed_BackFeedSteps", {.text = usualBackFeed, .maxLength = 3, .digitsOnly = true});
    bindings["MainInterfaceType"] =
        asItemIndex(group->add("MainInterface type:", mainInterface, "lb_MainInterfaceType"));
    bindings["NetInterfaceToUse"] = asItemIndex(group->add("NetInterface to use:", netInterface));
    bindings["BackFeedSteps"] =
        asWholeNumber(group->add("Auto paper retraction:", backFeed, "lb_BackFeedSteps"), usualBackFeed);
    group->evenOutFields();
    return group;
}

/// Its caption wraps, so that the two columns of boxes stay within the page however long the captions are.
QCheckBox* makeFlagBox(const QString& name, const QString& caption) {
    auto* box = new WrappingCheckBox(caption);
    box->setObjectName(name);
    return box;
}

Group* makeFlags(Bindings& bindings, const QString& name, std::span<const Flag> flags, Profile profile) {
    auto* group = new Group(name);
    for (const Flag& flag : flags)
        if (!flag.salesOnly || profile == Profile::Main)
            bindings[flag.parameter] = asFlag(group->add(makeFlagBox(flag.control, flag.caption)));
    return group;
}

// These two give the order of reading and saving. The midnight warning is a number of which its box can show
// only 0 and 1.

QList<Setting> mainSettings() {
    constexpr FailedRead unticks = FailedRead::ResetsControl;
    constexpr FailedWrite goesOn = FailedWrite::GoesOn;
    const QList paperRetraction{mc_NS_36, mc_NS_37};
    const QList disabledKeys{mc_NS_22, mc_NS_23};
    const QList mainInterface{mc_NS_17, mc_NS_22, mc_NS_36, mc_NS_18, mc_NS_23,
                              mc_NS_37, mc_GZ_43, mc_NS_24, mc_NS_48};
    return {
        {.name = "EcrMidnightWarning", .failedRead = unticks, .failedWrite = goesOn, .onlyWhenChanged = true},
        {.name = "EcrNumberBarcode"},
        {.name = "EcrLogNumber"},
        {.name = "BkLight_AutoOff"},
        {.name = "AutoPowerOff"},
        {.name = "EcrAskForPassword"},
        {.name = "EcrAskForVoidPassword"},
        {.name = "EcrSafeOpening"},
        {.name = "EcrConnectedOperReport"},
        {.name = "EcrConnectedDeptReport"},
        {.name = "EcrConnectedPluSalesReport"},
        {.name = "EcrPluDailyClearing"},
        {.name = "EcrConnectedGroupsReport"},
        {.name = "EcrConnectedCashReport"},
        {.name = "EcrLogReport"},
        {.name = "EcrScaleBarMask"},
        {.name = "BackFeedSteps", .models = paperRetraction, .failedWrite = goesOn},
        {.name = "AirPortLocated", .failedRead = unticks, .failedWrite = goesOn},
        {.name = "DsblKeyCloseReceipt", .models = disabledKeys, .failedRead = unticks, .failedWrite = goesOn},
        {.name = "DsblKeyCancelReceipt",
         .models = disabledKeys,
         .failedRead = unticks,
         .failedWrite = goesOn},
        {.name = "AlteTaxeplus", .failedRead = unticks, .failedWrite = goesOn},
        {.name = "MainInterfaceType", .models = mainInterface, .failedWrite = goesOn},
        {.name = "NetInterfaceToUse", .failedWrite = goesOn},
    };
}

QList<Setting> currencyExchangeSettings() {
    return {
        {.name = "EcrMidnightWarning", .onlyWhenChanged = true},
        {.name = "EcrNumberBarcode"},
        {.name = "EcrLogNumber"},
        {.name = "BkLight_AutoOff"},
        {.name = "AutoPowerOff"},
        {.name = "EcrAskForPassword"},
        {.name = "EcrAskForVoidPassword"},
        {.name = "EcrSafeOpening"},
        {.name = "EcrConnectedOperReport"},
        {.name = "EcrConnectedCashReport"},
        {.name = "EcrLogReport"},
        {.name = "EcrScaleBarMask"},
        {.name = "MainInterfaceType"},
        {.name = "NetInterfaceToUse"},
        {.name = "BackFeedSteps"},
        {.name = "AirPortLocated"},
        {.name = "DsblKeyCloseReceipt"},
        {.name = "DsblKeyCancelReceipt"},
        {.name = "AlteTaxeplus"},
    };
}

} // namespace

DeviceConfigPage::DeviceConfigPage(const PageContext& context)
    : SettingsPage(context, "tsDevConfig", "Device configuration") {
    Bindings bindings;
    add(makeValues(bindings));
    Group* behaviour = makeFlags(bindings, "grpbBehaviour", behaviourFlags, profile);
    Group* dailyReport = makeFlags(bindings, "grpbDailyReport", dailyReportFlags, profile);
    bindings["EcrMidnightWarning"] = asFlag(dailyReport->add(makeFlagBox(
        isCurrencyForm() ? "chbx_MidnightWarning" : "CheckBox1", "Midnight warning for Z report")));
    add(columns({behaviour, dailyReport}));
    add(saveButtonRow("bbtnSetDevSetting"));

    QList<Setting> table = isCurrencyForm() ? currencyExchangeSettings() : mainSettings();
    for (Setting& setting : table)
        setting.binding = bindings.value(setting.name);
    settings.add(table);
}

void DeviceConfigPage::refresh() {
    readSettings("Read_deviceParams");
}

} // namespace vexo::front
