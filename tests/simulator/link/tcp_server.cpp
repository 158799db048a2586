#include "tests/simulator/link/tcp_server.h"

#include "tests/simulator/link/conversation.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace vexo::sim {
namespace {

constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void switchOn(int socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

Descriptor listeningSocket(quint16 port) {
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | socketFlags, 0), "creating a socket");
    switchOn(socket.get(), SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    checkSystemCall(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address),
                    "taking the TCP port");
    checkSystemCall(::listen(socket.get(), SOMAXCONN), "listening");
    return socket;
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

TcpServer::TcpServer(Responder& responder, quint16 port)
    : responder_(responder), listener_(listeningSocket(port), Line::Kind::Socket), acceptor_([this] {
          while (listener_.waitForInput()) {
              const std::lock_guard lock(mutex_);
              acceptWaiting();
          }
      }) {}

TcpServer::~TcpServer() {
    listener_.cut();
    acceptor_.join();
    // A child process that has yet to exec holds a copy of the descriptor, so closing is not enough.
    ::shutdown(listener_.descriptor(), SHUT_RDWR);
}

quint16 TcpServer::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(listener_.descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void TcpServer::hangUp() {
    const std::lock_guard lock(mutex_);
    acceptWaiting();
    connections_.clear();
}

void TcpServer::acceptWaiting() {
    connections_.remove_if([](const Connection& connection) { return connection.ended.load(); });
    for (int socket; (socket = ::accept4(listener_.descriptor(), nullptr, nullptr, socketFlags)) >= 0;) {
        switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        connections_.emplace_back(responder_, Descriptor(socket, "accepting a connection"));
        ++accepted_;
    }
}

} // namespace vexo::sim
