// Facts about the computer and the user's session, read from the system each time they are asked for.
// A fact that the system does not have is empty.
#pragma once

#include <QString>

namespace vexo {

QString userName();

/// The first IPv4 address of an interface that is up, loopback aside.
QString localIpAddress();

/// The folder that xdg-user-dirs keeps under `name`, such as "TEMPLATES".
QString userFolder(const QString& name);

/// In bytes.
struct MemoryFacts {
    quint64 totalPhysical = 0;
    /// What programs can still get without swapping, caches that would be given up included.
    quint64 freePhysical = 0;
    quint64 totalSwap = 0;
    quint64 freeSwap = 0;
};

MemoryFacts memoryFacts();

} // namespace vexo
