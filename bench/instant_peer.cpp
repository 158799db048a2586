#include "bench/instant_peer.h"

#include "tests/simulator/link/frame_codec.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

namespace vexo::bench {
namespace {

constexpr int sequenceNumberPosition = 5;

sim::Descriptor tcpSocket() {
    sim::Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "creating a socket");
    const int on = 1;
    ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

} // namespace

InstantPeer::InstantPeer(int command, const QByteArray& answerData)
    : listener_(tcpSocket()), address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}} {
    sim::AnswerFrame frame{.command = command, .data = answerData};
    frame.status.fill(0x80);
    for (QByteArray& bytes : answers_) {
        bytes = sim::encodeAnswer(frame, sim::FrameFormat::Type2);
        ++frame.sequence;
    }

    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    sim::checkSystemCall(::bind(listener_.get(), address, size), "taking a TCP port");
    sim::checkSystemCall(::listen(listener_.get(), 1), "listening");
    ::getsockname(listener_.get(), address, &size);
}

void InstantPeer::serveNextConnection() {
    sim::Descriptor socket(::accept(listener_.get(), nullptr, nullptr), "accepting a connection");
    threads_.emplace_back([this, socket = std::move(socket)] { answer(socket.get()); });
}

sim::Descriptor InstantPeer::connect() {
    sim::Descriptor socket = tcpSocket();
    sim::checkSystemCall(::connect(socket.get(), reinterpret_cast<sockaddr*>(&address_), sizeof address_),
                         "connecting");
    serveNextConnection();
    return socket;
}

void InstantPeer::answer(int socket) const {
    std::array<quint8, 256> request;
    while (::recv(socket, request.data(), request.size(), 0) > sequenceNumberPosition) {
        const QByteArray& bytes = answers_[request[sequenceNumberPosition]];
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

} // namespace vexo::bench
