#include "tests/simulator/link/tcp_server.h"

#include "tests/simulator/link/conversation.h"

#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <system_error>
#include <vector>

namespace vexo::sim {
namespace {

constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void switchOn(int socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

Descriptor listeningSocket(const sockaddr* address, socklen_t size) {
    Descriptor socket(::socket(address->sa_family, SOCK_STREAM | socketFlags, 0), "creating a socket");
    switchOn(socket.get(), SOL_SOCKET, SO_REUSEADDR);
    // The system then records when each connection's bytes arrive.
    switchOn(socket.get(), SOL_SOCKET, SO_TIMESTAMPNS);
    if (address->sa_family == AF_INET6)
        switchOn(socket.get(), IPPROTO_IPV6, IPV6_V6ONLY);
    checkSystemCall(::bind(socket.get(), address, size), "taking the TCP port");
    checkSystemCall(::listen(socket.get(), SOMAXCONN), "listening");
    return socket;
}

quint16 portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// One socket on the IPv4 loopback and, where the machine has an IPv6 loopback, one there under the same
/// port, so that a client may reach the device by either.
std::vector<Descriptor> listeningSockets(quint16 port) {
    constexpr int tries = 8;
    for (int trial = 1;; ++trial) {
        std::vector<Descriptor> sockets;
        const sockaddr_in ipv4{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        sockets.push_back(listeningSocket(reinterpret_cast<const sockaddr*>(&ipv4), sizeof ipv4));
        const sockaddr_in6 ipv6{.sin6_family = AF_INET6,
                                .sin6_port = htons(portOf(sockets.front().get())),
                                .sin6_addr = in6addr_loopback};
        try {
            sockets.push_back(listeningSocket(reinterpret_cast<const sockaddr*>(&ipv6), sizeof ipv6));
        } catch (const std::system_error& error) {
            // A free port of IPv4 may be taken on IPv6; then another one is chosen.
            if (error.code().value() == EADDRINUSE && port == 0 && trial < tries)
                continue;
        }
        return sockets;
    }
}

} // namespace

TcpServer::Connection::Connection(Responder& responder, Descriptor socket)
    : line(std::move(socket), Line::Kind::Socket), thread([this, &responder] {
          converse(responder, line);
          ::shutdown(line.descriptor(), SHUT_RDWR);
          ended = true;
      }) {}

TcpServer::Connection::~Connection() {
    line.cut();
    thread.join();
}

TcpServer::TcpServer(Responder& responder, quint16 port) : responder_(responder) {
    for (Descriptor& socket : listeningSockets(port))
        listeners_.emplace_back(std::move(socket), Line::Kind::Socket);
    for (Line& listener : listeners_) {
        acceptors_.emplace_back([this, &listener] {
            while (listener.waitForInput()) {
                const std::lock_guard lock(mutex_);
                acceptWaiting();
            }
        });
    }
}

TcpServer::~TcpServer() {
    for (Line& listener : listeners_)
        listener.cut();
    for (std::thread& acceptor : acceptors_)
        acceptor.join();
    // A child process that has yet to exec holds a copy of the descriptor, so closing is not enough.
    for (const Line& listener : listeners_)
        ::shutdown(listener.descriptor(), SHUT_RDWR);
}

quint16 TcpServer::port() const {
    return portOf(listeners_.front().descriptor());
}

void TcpServer::hangUp() {
    const std::lock_guard lock(mutex_);
    acceptWaiting();
    connections_.clear();
}

void TcpServer::acceptWaiting() {
    connections_.remove_if([](const Connection& connection) { return connection.ended.load(); });
    for (const Line& listener : listeners_) {
        for (int socket; (socket = ::accept4(listener.descriptor(), nullptr, nullptr, socketFlags)) >= 0;) {
            switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
            switchOn(socket, SOL_SOCKET, SO_TIMESTAMPNS);
            connections_.emplace_back(responder_, Descriptor(socket, "accepting a connection"));
            ++accepted_;
        }
    }
}

} // namespace vexo::sim
