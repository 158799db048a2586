// A second program on the same device, over a TCP connection of its own. The device answers its frames as it
// answers the engine's, and remembers only the sequence number of the last frame, whichever link brought it.
#pragma once

#include "tests/simulator/simulator.h"

#include <QTcpSocket>

namespace vexo::test {

class AnotherLink {
public:
    /// The device must be listening.
    explicit AnotherLink(sim::Simulator& device);

    /// Sends a frame under the number that follows the device's last frame, the one that an engine which
    /// sent that frame sends next, and waits for the answer. False when none came.
    bool sendAheadOfTheEngine(int command, const QString& text = {});
    /// Sends a frame under `sequenceNumber` and waits for the answer. False when no sound answer to it came.
    bool send(int command, quint8 sequenceNumber, const QString& text = {});

private:
    sim::Simulator& device_;
    QTcpSocket socket_;
};

} // namespace vexo::test
