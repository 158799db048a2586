#include "device/link/tcp_connector.h"

#include "common/error_codes.h"
#include "device/fiscal_device.h"

#include <QNetworkProxy>
#include <QTcpSocket>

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
    if (!Active() && !connectSocket())
        return report(err::cannotConnect);
    return report(identifyDevice(settlingTime));
}

// Qt resolves and connects. The traffic then runs on a blocking copy of the descriptor, which costs one
// system call per read or write and which no event loop, run by an event handler, can take bytes from.
bool TTCPIPConnector::connectSocket() {
    QTcpSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    client.connectToHost(address_, port_);
    if (!client.waitForConnected(int(connectTimeout.count())))
        return false;
    client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_ = ::fcntl(int(client.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    client.abort();
    if (!isOpen())
        return false;

    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) & ~O_NONBLOCK);
    setTimeout(socket_, SO_SNDTIMEO, writeTimeout);
    socketTimeout_ = {};
    beginConnection();
    return true;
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
