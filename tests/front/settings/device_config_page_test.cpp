#include "front/pages/page.h"
#include "tests/front/settings/settings_rig.h"

#include <QCheckBox>

namespace vexo::test {
namespace {

const QString page = "Device configuration";

TEST(DeviceConfigPage, EveryControlGoesToItsOwnParameter) {
    SettingsRig front("NS-22");
    front.open(page);
    for (const auto& [box, parameter] : std::initializer_list<std::pair<QString, QString>>{
             {"chbNoPasswords", "EcrAskForPassword"},
             {"chbAskPassVoids", "EcrAskForVoidPassword"},
             {"chbRelatedOPERRep", "EcrConnectedOperReport"},
             {"chbRelatedDEPTRep", "EcrConnectedDeptReport"},
             {"chbRelatedITEMRep", "EcrConnectedPluSalesReport"},
             {"chbZReportPLUclear", "EcrPluDailyClearing"},
             {"chbRelatedGrpRep", "EcrConnectedGroupsReport"},
             {"chbRelatedECRRep", "EcrConnectedCashReport"},
             {"chbLogRep", "EcrLogReport"},
             {"chbx_AirPortLocated", "AirPortLocated"},
             {"chbx_DsblKeyCloseReceipt", "DsblKeyCloseReceipt"},
             {"chbx_DsblKeyCancelReceipt", "DsblKeyCancelReceipt"},
             {"chbx_AlteTaxeplus", "AlteTaxeplus"},
             {"CheckBox1", "EcrMidnightWarning"}}) {
        front.tick(box);
        front.send("bbtnSetDevSetting");
        EXPECT_EQ(front.device.parameter(parameter), "1") << box;
    }

    front.choose("cbxBarcodeCnt", "3");
    front.type("ledLogical", "42");
    front.choose("cbxLightOff", "5");
    front.type("ledBarMask", "");
    front.choose("cbx_MainInterfaceType", "LAN");
    front.choose("cbx_NetInterfaceToUse", "WLAN");
    front.send("bbtnSetDevSetting");
    for (const char* write :
         {"EcrNumberBarcode=3", "EcrLogNumber=42", "BkLight_AutoOff=5", "AutoPowerOff=10", "EcrSafeOpening=1",
          "EcrScaleBarMask= ", "MainInterfaceType=4", "NetInterfaceToUse=2"})
        EXPECT_TRUE(front.writes().contains(write)) << write;
    EXPECT_EQ(front.text("ledBarMask"), " ");
}

TEST(DeviceConfigPage, ALongCaptionTakesMoreLinesInsteadOfPushingItsColumnPastTheWindowsEdge) {
    SettingsRig front("NS-22");
    front.open(page);
    auto& box = front.find<QCheckBox>("chbZReportPLUclear");
    box.setText(QStringList(3, box.text()).join(' '));

    const QWidget& visible = *front.form().activePage()->parentWidget();
    const QWidget& oneLine = front.find("chbLogRep");
    EXPECT_TRUE(eventually([&] {
        return box.mapTo(&visible, QPoint(box.width(), 0)).x() <= visible.width() &&
               box.height() >= box.heightForWidth(box.width()) && box.height() > oneLine.height();
    }));
    front.click("chbZReportPLUclear");
    EXPECT_TRUE(front.isTicked("chbZReportPLUclear"));
}

TEST(DeviceConfigPage, ParametersThatTheModelLacksAreDisabledAndNeitherReadNorWritten) {
    SettingsRig front("KT-31");
    front.open(page);
    for (const char* control : {"ed_BackFeedSteps", "lb_BackFeedSteps", "chbx_DsblKeyCloseReceipt",
                                "chbx_DsblKeyCancelReceipt", "cbx_MainInterfaceType", "lb_MainInterfaceType"})
        EXPECT_FALSE(front.isEnabled(control)) << control;
    EXPECT_EQ(front.text("ed_BackFeedSteps"), "120");
    EXPECT_EQ(front.text("cbx_MainInterfaceType"), "");
    EXPECT_EQ(front.reads().mid(16), (QStringList{"AirPortLocated", "AlteTaxeplus", "NetInterfaceToUse"}));

    front.send("bbtnSetDevSetting");
    EXPECT_EQ(front.writes().mid(15),
              (QStringList{"AirPortLocated=0", "AlteTaxeplus=0", "NetInterfaceToUse=1"}));
    EXPECT_EQ(front.takeMessages(), SettingsRig::saved);
}

TEST(DeviceConfigPage, AStandInIsShownButNotWritten) {
    SettingsRig front("NS-36");
    front.device.setParameter("BackFeedSteps", "080");
    front.device.setParameter("AirPortLocated", "1");
    front.open(page);
    EXPECT_EQ(front.text("ed_BackFeedSteps"), "80");
    EXPECT_TRUE(front.isTicked("chbx_AirPortLocated"));

    front.device.setParameter("BackFeedSteps", "far");
    front.refuse("AirPortLocated");
    front.open(page);
    EXPECT_EQ(front.text("ed_BackFeedSteps"), "120");
    EXPECT_FALSE(front.isTicked("chbx_AirPortLocated"));
    front.send("bbtnSetDevSetting");
    EXPECT_EQ(front.writes().mid(15),
              (QStringList{"AlteTaxeplus=0", "MainInterfaceType=0", "NetInterfaceToUse=1"}));
}

TEST(DeviceConfigPage, ALateFailureLetsTheSaveGoOnButIsNoSuccess) {
    SettingsRig front;
    front.open(page);
    front.refuse("AirPortLocated");
    front.send("bbtnSetDevSetting");
    EXPECT_TRUE(front.writes().endsWith("NetInterfaceToUse=1"));
    EXPECT_EQ(front.takeMessages(), QStringList());
    EXPECT_NE(front.statusText(), "");
}

TEST(DeviceConfigPage, APulledCableEndsTheSaveAndANewConnectionFinishesIt) {
    SettingsRig front;
    front.open(page);
    front.tick("chbx_AlteTaxeplus");
    front.device.next(255).containing("AirPortLocated").fail(sim::Fault::HangUpBefore);
    front.send("bbtnSetDevSetting");
    EXPECT_EQ(front.takeMessages(), QStringList());
    EXPECT_NE(front.statusText(), "");

    front.logOut();
    front.logIn();
    front.open(page);
    front.tick("chbx_AlteTaxeplus");
    front.send("bbtnSetDevSetting");
    EXPECT_EQ(front.device.parameter("AlteTaxeplus"), "1");
}

TEST(DeviceConfigPage, TheExchangeFormWritesTheMidnightWarningOnlyWhenItsBoxChanged) {
    SettingsRig front("NS-37");
    front.device.setParameter("EcrMidnightWarning", "30");
    front.open(page);
    EXPECT_EQ(front.reads().size(), 19);
    front.tick("chbx_MidnightWarning");
    front.tick("chbx_MidnightWarning", false);
    front.send("bbtnSetDevSetting");
    EXPECT_EQ(front.writes().size(), 18);
    EXPECT_EQ(front.device.parameter("EcrMidnightWarning"), "30");

    for (const bool on : {true, false}) {
        front.tick("chbx_MidnightWarning", on);
        front.send("bbtnSetDevSetting");
        EXPECT_EQ(front.device.parameter("EcrMidnightWarning"), on ? "1" : "0");
    }

    front.refuse("AirPortLocated");
    front.send("bbtnSetDevSetting");
    EXPECT_TRUE(front.writes().endsWith("AirPortLocated=0"));
}

} // namespace
} // namespace vexo::test
