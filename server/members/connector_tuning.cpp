#include "server/cfd_vexo.h"
#include "server/driver.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr quint16 shortestReadTimeOut = 1000;

TRS232Connector& serial(Driver& driver) {
    return driver.dm.FiscalDevice1.RS232;
}

/// The connector that the next connection will use.
Connector& chosenConnector(Driver& driver) {
    if (driver.dm.settings.TransportProtocol == TTransportProtocol::ctc_TCPIP)
        return driver.dm.FiscalDevice1.TCPIP;
    return serial(driver);
}

} // namespace

quint32 TCFD_VEXO::rs232_ReadIntervalTimeout() {
    return serial(driver()).commTimeouts.ReadIntervalTimeout;
}

quint32 TCFD_VEXO::rs232_ReadTotalTimeoutMultiplier() {
    return serial(driver()).commTimeouts.ReadTotalTimeoutMultiplier;
}

quint32 TCFD_VEXO::rs232_ReadTotalTimeoutConstant() {
    return serial(driver()).commTimeouts.ReadTotalTimeoutConstant;
}

quint32 TCFD_VEXO::rs232_WriteTotalTimeoutMultiplier() {
    return serial(driver()).commTimeouts.WriteTotalTimeoutMultiplier;
}

quint32 TCFD_VEXO::rs232_WriteTotalTimeoutConstant() {
    return serial(driver()).commTimeouts.WriteTotalTimeoutConstant;
}

int TCFD_VEXO::set_RS232_Timeouts(quint32 ReadIntervalTimeout, quint32 ReadTotalTimeoutMultiplier,
                                  quint32 ReadTotalTimeoutConstant, quint32 WriteTotalTimeoutMultiplier,
                                  quint32 WriteTotalTimeoutConstant) {
    try {
        const int code = serial(driver()).set_TimeoutValues(
            ReadIntervalTimeout, ReadTotalTimeoutMultiplier, ReadTotalTimeoutConstant,
            WriteTotalTimeoutMultiplier, WriteTotalTimeoutConstant);
        if (code == err::none)
            driver().events.settingChanged(SettingsIndex::Rs232Timeouts);
        return code;
    } catch (const ConnectorError&) {
        return err::general;
    }
}

bool TCFD_VEXO::rs232_OnOpen_Set_DCB() {
    return serial(driver()).setDCBInOpenMethod;
}

void TCFD_VEXO::put_rs232_OnOpen_Set_DCB(bool Value) {
    serial(driver()).setDCBInOpenMethod = Value;
    driver().events.settingChanged(SettingsIndex::OnOpenSetDcb);
}

bool TCFD_VEXO::rs232_OnOpen_Set_DTR_ToFalse() {
    return serial(driver()).setDTRToFalseInOpenComPort;
}

void TCFD_VEXO::put_rs232_OnOpen_Set_DTR_ToFalse(bool Value) {
    serial(driver()).setDTRToFalseInOpenComPort = Value;
    driver().events.settingChanged(SettingsIndex::OnOpenDtrToFalse);
}

bool TCFD_VEXO::rs232_OnOpen_Set_RTS_ToFalse() {
    return serial(driver()).setRTSToFalseInOpenComPort;
}

void TCFD_VEXO::put_rs232_OnOpen_Set_RTS_ToFalse(bool Value) {
    serial(driver()).setRTSToFalseInOpenComPort = Value;
    driver().events.settingChanged(SettingsIndex::OnOpenRtsToFalse);
}

bool TCFD_VEXO::exit_ByReadTimeOutIsOn() {
    return chosenConnector(driver()).exitByTime;
}

void TCFD_VEXO::put_exit_ByReadTimeOutIsOn(bool Value) {
    chosenConnector(driver()).exitByTime = Value;
    driver().events.settingChanged(SettingsIndex::ExitByReadTimeOut);
}

quint16 TCFD_VEXO::read_TimeOutValue() {
    return static_cast<quint16>(chosenConnector(driver()).exitByTimeValue);
}

void TCFD_VEXO::put_read_TimeOutValue(quint16 Value) {
    chosenConnector(driver()).exitByTimeValue = std::max(Value, shortestReadTimeOut);
    driver().events.settingChanged(SettingsIndex::ReadTimeOut);
}

} // namespace vexo
