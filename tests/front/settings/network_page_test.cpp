#include "tests/front/settings/settings_rig.h"

namespace vexo::test {
namespace {

class NetworkPage : public testing::Test, public SettingsRig {};

TEST_F(NetworkPage, SavesEverythingWithThePortLast) {
    open("Network");
    EXPECT_EQ(reads().size(), 23);
    EXPECT_EQ(reads().value(0), "LanMAC");
    type("meDNS2", "");
    type("edPort", "4000");
    choose("cbxWiFiSec", "WPA");
    type("ledAPNPass2", "secret");
    send("bbtnSetNetwork");
    EXPECT_EQ(writes().join(';'),
              "DHCPenable=0;LAN_IP=192.0.2.10;LAN_NetMask=255.255.255.0;LAN_Gateway=192.0.2.1;"
              "LAN_PriDNS=192.0.2.2;LAN_SecDNS= ;LanMAC=020000000001;WLAN_DHCPenable=1;"
              "WLAN_IP=198.51.100.10;WLAN_NetMask=255.255.255.0;WLAN_Gateway=198.51.100.1;"
              "WLAN_PriDNS=198.51.100.2;WLAN_SecDNS=198.51.100.3;WLAN_AP_SSID=magazin;"
              "WLAN_AP_Password=parola-wifi;WLAN_AP_Security=2;APN[0]=apn1;APN_User[0]=user1;"
              "APN_Pass[0]=parola1;APN[1]=apn2;APN_User[1]=user2;APN_Pass[1]=secret;LANport_fpCommands=4000");
    EXPECT_EQ(text("meDNS2"), " ");
    EXPECT_EQ(takeMessages(), saved);
}

TEST_F(NetworkPage, TheDefaultAddressIsNotWrittenAfterAFailedRead) {
    refuse("LanMAC");
    open("Network");
    EXPECT_EQ(text("meIP"), "255.255.255.255");
    type("ledSSID", "depozit");
    send("bbtnSetNetwork");
    EXPECT_EQ(writes(), QStringList{"WLAN_AP_SSID=depozit"});
}

TEST_F(NetworkPage, APasswordIsNeverSentAltered) {
    device.setParameter("WLAN_AP_Password", "a\\nb");
    open("Network");
    send("bbtnSetNetwork");
    EXPECT_EQ(takeMessages(), saved);
    EXPECT_EQ(device.parameter("WLAN_AP_Password"), "a\\nb");

    type("ledAPNPass1", "x[1]");
    send("bbtnSetNetwork");
    EXPECT_TRUE(wasTold("A password can't"));
    EXPECT_TRUE(device.commands().isEmpty());
}

} // namespace
} // namespace vexo::test
