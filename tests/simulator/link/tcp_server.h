// The device's network port on the loopback interface, of IPv4 and of IPv6 where there is one. Each
// connection is served on its own thread.
#pragma once

#include "tests/simulator/link/line.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace vexo::sim {

class Responder;

class TcpServer {
public:
    /// Port 0 is any free one. Throws std::system_error when it can't be had.
    TcpServer(Responder& responder, quint16 port);
    ~TcpServer();

    quint16 port() const;
    /// The connections taken so far, ended ones too.
    int accepted() const { return accepted_; }
    /// Also ends a connection that the peer holds but this side has not yet accepted.
    void hangUp();

private:
    struct Connection {
        Connection(Responder& responder, Descriptor socket);
        ~Connection();

        Line line;
        std::atomic<bool> ended = false;
        std::thread thread;
    };

    void acceptWaiting();

    Responder& responder_;
    std::list<Line> listeners_;
    std::mutex mutex_;
    std::list<Connection> connections_;
    std::atomic<int> accepted_ = 0;
    std::list<std::thread> acceptors_;
};

} // namespace vexo::sim
