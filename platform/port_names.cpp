#include "platform/port_names.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <QDir>

#include <set>

namespace vexo {
namespace {

struct PortFamily {
    int firstNumber;
    const char* prefix;
};

constexpr int portsPerFamily = 32;
constexpr PortFamily families[] = {{1, "/dev/ttyS"}, {101, "/dev/ttyUSB"}, {201, "/dev/ttyACM"}};

/// The kernel creates /dev/ttyS0... whether or not a chip is behind them; those without have type 0.
bool lacksHardware(const QString& deviceFile) {
    return deviceFile.startsWith("/dev/ttyS") &&
           readFile("/sys/class/tty/" + QFileInfo(deviceFile).fileName() + "/type") == QByteArray("0\n");
}

} // namespace

QString portLinksFolder() {
    return dataFolder() + "/VEXO/Ports";
}

QString portDeviceFile(int number) {
    const QFileInfo link(portLinksFolder() + "/COM" + QString::number(number));
    if (link.isSymLink())
        return link.filePath();
    for (const PortFamily& family : families) {
        if (number >= family.firstNumber && number < family.firstNumber + portsPerFamily)
            return family.prefix + QString::number(number - family.firstNumber);
    }
    return {};
}

QList<int> presentPorts() {
    std::set<int> candidates;
    for (const PortFamily& family : families) {
        for (int index = 0; index < portsPerFamily; ++index)
            candidates.insert(family.firstNumber + index);
    }
    for (const QString& name : QDir(portLinksFolder()).entryList({"COM*"}, QDir::Files | QDir::System))
        candidates.insert(name.sliced(3).toInt());

    QList<int> ports;
    for (const int number : candidates) {
        const QString file = portDeviceFile(number);
        if (QFileInfo::exists(file) && !lacksHardware(file))
            ports += number;
    }
    return ports;
}

} // namespace vexo
