#include "common/com_ports.h"

#include "platform/formats.h"
#include "platform/port_names.h"

namespace vexo {

bool TComPortsUsage::fill_List(QStringList& targetItems) {
    targetItems.clear();
    for (const int number : presentPorts())
        targetItems.append(QString("COM %1").arg(number, 3, 10, QChar('0')));
    targetItems.sort();
    return !targetItems.isEmpty();
}

int TComPortsUsage::calculate_FromText(const QString& sourceText) {
    const QString prefix = "COM";
    QString number = sourceText.trimmed();
    if (number.startsWith(prefix, Qt::CaseInsensitive))
        number.remove(0, prefix.size());
    return parseInteger(number).value_or(-1);
}

} // namespace vexo
