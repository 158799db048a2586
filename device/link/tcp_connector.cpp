#include "device/link/tcp_connector.h"

#include "common/error_codes.h"
#include "device/fiscal_device.h"
#include "device/link/held_record.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr quint32 defaultTimeLimit = 3000;
constexpr std::chrono::milliseconds connectTimeout = 5s;
constexpr std::chrono::milliseconds writeTimeout = 5s;
/// A device needs this long after accepting a connection before it takes commands.
constexpr std::chrono::milliseconds settlingTime = 1800ms;
/// A peer that never stops sending must not keep the purge from ending.
constexpr qsizetype maxPurgedBytes = 1 << 20;

void setTimeout(int socket, int option, std::chrono::milliseconds limit) {
    const timeval time{.tv_sec = limit / 1s, .tv_usec = (limit % 1s) / 1us};
    ::setsockopt(socket, SOL_SOCKET, option, &time, sizeof time);
}

/// Whether the result of `recv` says that the connection is over, not just that nothing has come.
bool isEnd(ssize_t result) {
    return result == 0 || (result < 0 && errno != EAGAIN && errno != EINTR);
}

using Endpoint = std::pair<QString, quint16>;

/// An IPv4 address mapped into IPv6 is spelt as IPv4, so that both spellings meet.
Endpoint endpointOf(const QHostAddress& address, quint16 port) {
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return {isIPv4 ? QHostAddress(ipv4).toString() : address.toString(), port};
}

/// The addresses that the program's connectors are connected to. A device that takes several connections
/// may take a second connector's frame for a repeat of the first one's frame with the same sequence
/// number, and answer it without executing it.
using HeldEndpoints = HeldRecord<Endpoint, TTCPIPConnector>;

/// Never destroyed, so that a connector may still close while the program's statics are taken down.
HeldEndpoints& heldEndpoints() {
    static auto* endpoints = new HeldEndpoints;
    return *endpoints;
}

} // namespace

TTCPIPConnector::TTCPIPConnector(TFiscalDevice& owner) : Connector(owner, defaultTimeLimit) {}

TTCPIPConnector::~TTCPIPConnector() {
    if (isOpen())
        closeTransport();
}

void TTCPIPConnector::setAddress(const QString& address) {
    if (!Active())
        address_ = address;
}

void TTCPIPConnector::setPort(quint16 port) {
    if (!Active())
        port_ = port;
}

int TTCPIPConnector::openConnection() {
    if (owner().check_Components() != err::none)
        return err::general;
    if (!Active()) {
        if (const int code = connectSocket(); code != err::none)
            return report(code);
    }
    return report(identifyDevice(settlingTime));
}

// Qt resolves and connects, trying the addresses in turn as it would itself. The traffic then runs on a
// blocking copy of the descriptor, which costs one system call per read or write and which no event loop,
// run by an event handler, can take bytes from.
int TTCPIPConnector::connectSocket() {
    const QList<QHostAddress> addresses = QHostInfo::fromName(address_).addresses();
    // A held device is refused before anything, a connection too, reaches it.
    if (std::ranges::any_of(addresses, [this](const QHostAddress& address) {
            return heldEndpoints().holds(endpointOf(address, port_));
        }))
        return refuseHeld();

    QTcpSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    const QDeadlineTimer deadline(connectTimeout);
    for (const QHostAddress& address : addresses) {
        client.connectToHost(address, port_);
        if (client.waitForConnected(int(deadline.remainingTime())))
            break;
        client.abort();
    }
    if (client.state() != QAbstractSocket::ConnectedState)
        return err::cannotConnect;
    // By the address that answered, since a device may be reached by several names, and another connector
    // may have got there meanwhile.
    const Endpoint peer = endpointOf(client.peerAddress(), client.peerPort());
    if (!heldEndpoints().claim(peer, *this))
        return refuseHeld();
    client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_ = ::fcntl(int(client.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    client.abort();
    if (!isOpen()) {
        heldEndpoints().release(peer);
        return err::cannotConnect;
    }

    endpoint_ = peer;
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) & ~O_NONBLOCK);
    setTimeout(socket_, SO_SNDTIMEO, writeTimeout);
    socketTimeout_ = {};
    beginConnection();
    return err::none;
}

int TTCPIPConnector::refuseHeld() {
    qWarning("Can't connect to %s port %u: another connection of this program is open there",
             qUtf8Printable(address_), unsigned(port_));
    return raises() ? err::openFailed : err::general;
}

int TTCPIPConnector::clearIOBuffers() {
    if (owner().check_Components() != err::none) {
        owner().storeCode(err::general);
        return err::general;
    }
    discardInput();
    return report(err::none);
}

quint32 TTCPIPConnector::readBuffer(void* buffer, quint32 buffLength) {
    if (!hasUnread())
        return Connector::readBuffer(buffer, buffLength);
    dropUnread();
    report(err::inputOutput);
    return 0;
}

bool TTCPIPConnector::check_Readable() {
    return owner().check_Components() == err::none && !peek(readTimeout).isEmpty();
}

void TTCPIPConnector::Assign(const TTCPIPConnector& source) {
    setAddress(source.address_);
    setPort(source.port_);
    exitByTime = source.exitByTime;
    exitByTimeValue = source.exitByTimeValue;
}

void TTCPIPConnector::closeTransport() {
    ::close(std::exchange(socket_, -1));
    if (endpoint_)
        heldEndpoints().release(*std::exchange(endpoint_, std::nullopt));
}

bool TTCPIPConnector::transportHungUp() const {
    char byte = 0;
    return !hasUnread() && isEnd(::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT));
}

void TTCPIPConnector::purgeTransport() {
    std::array<char, 1024> stale;
    for (qsizetype purged = 0; purged < maxPurgedBytes;) {
        const qsizetype count = receive(stale, MSG_DONTWAIT);
        if (count == 0)
            return;
        purged += count;
    }
}

bool TTCPIPConnector::writeTransport(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes = bytes.sliced(count);
        } else if (errno != EINTR) {
            loseLink();
            return false;
        }
    }
    return true;
}

qsizetype TTCPIPConnector::readTransport(std::span<char> buffer, Milliseconds limit) {
    if (std::exchange(socketTimeout_, limit) != limit)
        setTimeout(socket_, SO_RCVTIMEO, limit);
    return receive(buffer, 0);
}

qsizetype TTCPIPConnector::receive(std::span<char> buffer, int flags) {
    const ssize_t count = ::recv(socket_, buffer.data(), buffer.size(), flags);
    if (isEnd(count))
        loseLink();
    return std::max<ssize_t>(count, 0);
}

void TTCPIPConnector::refuseRead() {
    report(err::general);
}

void TTCPIPConnector::refuseWrite() {
    if (raises())
        throw ConnectorError("TTCPIPConnector.writeBuffer: not connected");
}

} // namespace vexo
