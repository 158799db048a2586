// A device on loopback TCP that has its answers ready made. Unlike the simulator it spends no time of its
// own, which would count on both sides of a ratio and flatter it.
#pragma once

#include "tests/simulator/link/line.h"

#include <array>
#include <netinet/in.h>
#include <thread>
#include <vector>

namespace vexo::bench {

/// Its clients must have closed their connections when it ends.
class InstantPeer {
public:
    /// Whatever it is asked, it answers as this command.
    InstantPeer(int command, const QByteArray& answerData);

    quint16 port() const { return ntohs(address_.sin_port); }
    qsizetype answerSize() const { return answers_.front().size(); }

    /// Accepts a connection and answers it on a thread of its own.
    void serveNextConnection();
    /// A blocking socket that is being served.
    sim::Descriptor connect();

private:
    void answer(int socket) const;

    sim::Descriptor listener_;
    sockaddr_in address_;
    /// By sequence number.
    std::array<QByteArray, 256> answers_;
    std::vector<std::jthread> threads_;
};

} // namespace vexo::bench
