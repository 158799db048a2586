#include "platform/formats.h"
#include "server/cfd_vexo.h"
#include "server/driver.h"

namespace vexo {

TDeviceType TCFD_VEXO::device_Type() {
    const Tdm& dm = driver().dm;
    const bool cashRegister = dm.FiscalDevice1.dd.DeviceType == TFiscalDeviceType::ElectronicCashRegister;
    return dm.settings.Connected.toDevice && cashRegister ? TDeviceType::dt_ECR
                                                          : TDeviceType::dt_FiscalPrinter;
}

TDeviceModel TCFD_VEXO::device_Model() {
    return driver().dm.settings.Model_Index;
}

QString TCFD_VEXO::device_Model_Name() {
    return driver().dm.settings.Connected.toDevice ? state_.valuesOf90.deviceName : QString();
}

QString TCFD_VEXO::device_Number_Serial() {
    return state_.valuesOf90.serialNumber;
}

QString TCFD_VEXO::device_Number_FMemory() {
    return state_.valuesOf90.fiscalMemoryNumber;
}

QString TCFD_VEXO::device_Distributor() {
    constexpr int tarmela = 1;
    const Tdm& dm = driver().dm;
    const int distributor = parseInteger(dm.FiscalDevice1.dd.i90.shDD).value_or(tarmela);
    return dm.settings.Connected.toDevice && distributor == tarmela ? "Tarmela" : "";
}

QString TCFD_VEXO::device_Firmware_Revision() {
    return state_.valuesOf90.firmwareRevision;
}

QString TCFD_VEXO::device_Firmware_Date() {
    return state_.valuesOf90.firmwareDate + ' ' + state_.valuesOf90.firmwareTime;
}

QString TCFD_VEXO::device_Firmware_CheckSum() {
    return state_.valuesOf90.checkSum;
}

bool TCFD_VEXO::ExchangePrinter() {
    return state_.exchangePrinter;
}

quint32 TCFD_VEXO::codePage() {
    return driver().dm.FiscalDevice1.dd.CodePage;
}

bool TCFD_VEXO::support_RS232() {
    return driver().dm.FiscalDevice1.dd.TransportSupport.RS232;
}

bool TCFD_VEXO::support_TCPIP() {
    return driver().dm.FiscalDevice1.dd.TransportSupport.TCPIP;
}

} // namespace vexo
