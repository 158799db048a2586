#include "common/com_ports.h"
#include "platform/files.h"
#include "server/cfd_vexo.h"
#include "server/system_info.h"

namespace vexo {

QString TCFD_VEXO::get_SystemInfo(const QString& SearchValue) {
    return systemInfo(SearchValue);
}

QString TCFD_VEXO::get_SystemInfoSearchList() {
    return joinLines(systemInfoKeys());
}

QString TCFD_VEXO::rs232_COMPortList() {
    QStringList ports;
    TComPortsUsage::fill_List(ports);
    return joinLines(ports);
}

} // namespace vexo
