#include "front/pages/settings/network_page.h"

#include "front/widgets/controls.h"

namespace vexo::front {
namespace {

constexpr int accessPointCount = 2;

Binding addEdit(Group* group, const QString& caption, const QString& name, const EditOptions& options = {}) {
    return asTextOrBlank(group->add(caption, makeEdit(name, options)));
}

/// Wide enough for any address, however little room the captions leave.
Binding addAddress(Group* group, const QString& caption, const QString& name,
                   const EditOptions& options = {}) {
    constexpr int frameAndMargins = 12;
    QLineEdit* edit = makeEdit(name, options);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("255.255.255.255") + frameAndMargins);
    return asTextOrBlank(group->add(caption, edit));
}

// The next three add their controls in the order of the page and return them in the order of reading.

QList<Setting> fillLan(Group* group) {
    QList<Setting> table{
        {.name = "DHCPenable", .binding = asFlag(group->add(makeCheckBox("chbLAN_DHCP", "DHCP")))},
        {.name = "LAN_IP", .binding = addAddress(group, "IP:", "meIP", {.text = "255.255.255.255"})},
        {.name = "LAN_NetMask", .binding = addAddress(group, "Mask:", "meMask")},
        {.name = "LAN_Gateway", .binding = addAddress(group, "Gateway:", "meGateway")},
        {.name = "LAN_PriDNS", .binding = addAddress(group, "DNS 1:", "meDNS1")},
        {.name = "LAN_SecDNS", .binding = addAddress(group, "DNS 2:", "meDNS2")},
        // Last of all, since the connection may be using the old port.
        {.name = "LANport_fpCommands",
         .binding = addEdit(group, "Port:", "edPort", {.text = "3999"}),
         .savedAfter = "APN_Pass"},
    };
    table.prepend(
        {.name = "LanMAC", .binding = addAddress(group, "MAC:", "ledMAC"), .savedAfter = "LAN_SecDNS"});
    return table;
}

QList<Setting> fillWiFi(Group* group) {
    return {
        {.name = "WLAN_DHCPenable", .binding = asFlag(group->add(makeCheckBox("chbWLAN_DHCP", "DHCP")))},
        {.name = "WLAN_IP", .binding = addAddress(group, "IP:", "meWIP")},
        {.name = "WLAN_NetMask", .binding = addAddress(group, "Mask:", "meWMask")},
        {.name = "WLAN_Gateway", .binding = addAddress(group, "Gateway:", "meWGateway")},
        {.name = "WLAN_PriDNS", .binding = addAddress(group, "DNS 1:", "meWDNS1")},
        {.name = "WLAN_SecDNS", .binding = addAddress(group, "DNS 2:", "meWDNS2")},
        {.name = "WLAN_AP_SSID", .binding = addEdit(group, "SSID:", "ledSSID")},
        {.name = "WLAN_AP_Password", .binding = addEdit(group, "Pass:", "ledWiFiPass", {.masked = true})},
        {.name = "WLAN_AP_Security",
         .binding =
             asItemIndex(group->add("Security:", makeCombo("cbxWiFiSec", {"Open", "WEP", "WPA", "WPA2"})))},
    };
}

QList<Setting> fillModem(Group* group) {
    QList<Setting> table;
    for (int index = 0; index < accessPointCount; ++index) {
        const QString n = QString::number(index + 1);
        table += {
            {.name = "APN", .binding = addEdit(group, "APN " + n + ':', "ledAPN" + n), .index = index},
            {.name = "APN_User",
             .binding = addEdit(group, "User " + n + ':', "ledAPNUser" + n),
             .index = index},
            {.name = "APN_Pass",
             .binding = addEdit(group, "Pass " + n + ':', "ledAPNPass" + n, {.masked = true}),
             .index = index},
        };
    }
    return table;
}

} // namespace

NetworkPage::NetworkPage(const PageContext& context) : SettingsPage(context, "tsNetwork", "Network") {
    auto* lan = new Group("grpbLAN", "LAN");
    auto* wiFi = new Group("grpbWiFi", "WiFi");
    auto* modem = new Group("grpbModem", "Modem");
    settings.add(fillLan(lan));
    settings.add(fillWiFi(wiFi));
    settings.add(fillModem(modem));
    for (Group* group : {lan, wiFi, modem})
        group->evenOutFields();

    add(makeLabel("lbNetworkNote", "Requires service jumper or service password."));
    add(columns({lan, wiFi, modem}));
    add(saveButtonRow("bbtnSetNetwork"));
}

void NetworkPage::refresh() {
    readSettings("Read_comm&net");
}

} // namespace vexo::front
