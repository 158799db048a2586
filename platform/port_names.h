// Which device file a serial port's number stands for.
//
// "COM n" is the symlink COMn in portLinksFolder() when there is one. Otherwise 1-32 are /dev/ttyS0...,
// 101-132 /dev/ttyUSB0... and 201-232 /dev/ttyACM0...
#pragma once

#include <QList>
#include <QString>

namespace vexo {

/// $XDG_DATA_HOME/VEXO/Ports
QString portLinksFolder();

/// Empty for a number that stands for no file. A link counts even while its device is unplugged, so that
/// a command never goes to some other device in its place.
QString portDeviceFile(int number);

/// The numbers of the ports that are present, ascending.
QList<int> presentPorts();

} // namespace vexo
