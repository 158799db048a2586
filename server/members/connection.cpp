#include "server/cfd_vexo.h"
#include "server/driver.h"

#include <algorithm>
#include <array>

namespace vexo {
namespace {

constexpr int defaultBaudRate = 115200;
/// Characters of a name in the DNS, which is longer than any written address.
constexpr qsizetype longestHostName = 253;
constexpr std::array baudRates{110,   300,   600,   1200,  2400,   4800,   9600,
                               14400, 19200, 38400, 57600, 115200, 128000, 256000};

int announceTransport(Driver& driver, SettingsIndex index) {
    if (!driver.connection.isOpening())
        driver.events.settingChanged(index);
    return err::none;
}

} // namespace

int TCFD_VEXO::open_Connection() {
    return driver().connection.open();
}

int TCFD_VEXO::close_Connection() {
    driver().connection.close();
    return err::none;
}

bool TCFD_VEXO::connected_ToDevice() {
    return driver().connection.probe();
}

bool TCFD_VEXO::connected_ToLAN() {
    const bool connected = TFDMisc::connected_ToInternet();
    if (!connected)
        driver().events.fire_OnError_AndLog(err::inputOutput, "Check for internet connection.");
    return connected;
}

TTransportProtocol TCFD_VEXO::protocol_TransportType() {
    Tdm& dm = driver().dm;
    if (dm.settings.Connected.toDevice) {
        const bool network = dm.FiscalDevice1.CommunicationType() == TCommunicationType::ct_TCPIP;
        dm.settings.TransportProtocol =
            network ? TTransportProtocol::ctc_TCPIP : TTransportProtocol::ctc_RS232;
    }
    return dm.settings.TransportProtocol;
}

int TCFD_VEXO::rs232_ComPort() {
    const Tdm& dm = driver().dm;
    return dm.settings.Connected.toDevice ? dm.FiscalDevice1.RS232.port : dm.settings.ComPort;
}

int TCFD_VEXO::rs232_BaudRate() {
    const Tdm& dm = driver().dm;
    return dm.settings.Connected.toDevice ? dm.FiscalDevice1.RS232.baudRate : dm.settings.BaudRate;
}

QString TCFD_VEXO::tcpip_Address() {
    const Tdm& dm = driver().dm;
    return dm.settings.Connected.toDevice ? dm.FiscalDevice1.TCPIP.Address() : dm.settings.TCPIP_Address;
}

int TCFD_VEXO::tcpip_Port() {
    const Tdm& dm = driver().dm;
    return dm.settings.Connected.toDevice ? dm.FiscalDevice1.TCPIP.port() : dm.settings.TCPIP_Port;
}

int TCFD_VEXO::set_TransportType(TTransportProtocol Value) {
    Tdm& dm = driver().dm;
    if (dm.settings.Connected.toDevice) {
        dm.storeCode(err::deviceStillConnected);
        return err::general;
    }
    const bool serial = Value == TTransportProtocol::ctc_RS232;
    if (!serial && Value != TTransportProtocol::ctc_TCPIP)
        return err::general;
    dm.settings.TransportProtocol = Value;
    dm.FiscalDevice1.setCommunicationType(serial ? TCommunicationType::ct_RS232
                                                 : TCommunicationType::ct_TCPIP);
    driver().events.settingChanged(SettingsIndex::TransportType);
    return err::none;
}

int TCFD_VEXO::set_RS232(int ComPort, int BaudRate) {
    Tdm& dm = driver().dm;
    if (dm.settings.Connected.toDevice)
        return err::deviceStillConnected;
    const bool listed = std::ranges::find(baudRates, BaudRate) != baudRates.end();
    dm.FiscalDevice1.RS232.baudRate = listed ? BaudRate : defaultBaudRate;
    dm.FiscalDevice1.RS232.port = std::max(ComPort, 1);
    // The settings take the values as given, and those are what the port is opened with.
    dm.settings.TransportProtocol = TTransportProtocol::ctc_RS232;
    dm.settings.ComPort = ComPort;
    dm.settings.BaudRate = BaudRate;
    return announceTransport(driver(), SettingsIndex::Rs232);
}

int TCFD_VEXO::set_TCPIP(const QString& IPAddress, quint16 Port) {
    Tdm& dm = driver().dm;
    TFiscalDevice& device = dm.FiscalDevice1;
    if (device.RS232.Active() || device.TCPIP.Active())
        return err::deviceStillConnected;
    // No host has a longer name, and the address is saved.
    if (IPAddress.size() > longestHostName)
        return err::invalidParameter;
    device.TCPIP.setAddress(IPAddress);
    device.TCPIP.setPort(Port);
    device.setCommunicationType(TCommunicationType::ct_TCPIP);
    dm.settings.TransportProtocol = TTransportProtocol::ctc_TCPIP;
    dm.settings.TCPIP_Address = IPAddress;
    dm.settings.TCPIP_Port = Port;
    return announceTransport(driver(), SettingsIndex::TcpIp);
}

} // namespace vexo
