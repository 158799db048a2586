// What the serial and the TCP/IP transport have in common: buffered, blocking byte traffic that never runs
// the event loop.
#pragma once

#include "device/link/sniffer.h"

#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace vexo {

class TFiscalDevice;

/// What a failed connector operation throws while the error container's `RaiseMode` is on.
class ConnectorError : public std::runtime_error {
public:
    explicit ConnectorError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The operations with established names store their code in the owner's error container, and throw
/// `ConnectorError` for a non-zero one under `RaiseMode`. The others do neither.
class Connector {
public:
    using Milliseconds = std::chrono::milliseconds;

    virtual ~Connector();
    Q_DISABLE_COPY_MOVE(Connector)

    /// Whether an exchange gives up on a byte after `exitByTimeValue` milliseconds, rounded up to a whole
    /// number of the transport's own waits.
    bool exitByTime = true;
    quint32 exitByTimeValue;
    TSniffer Sniffer;

    /// Open, and neither hung up nor unplugged since.
    bool Active();

    /// A failed opening leaves the connector closed.
    virtual int openConnection() = 0;
    /// -1 when it was closed already. Never throws.
    int closeConnection();

    virtual int clearIOBuffers() = 0;
    bool readByte(quint8& b);
    bool readByte(quint8& b, quint32& bytesCount);
    /// Both return the number of bytes moved.
    virtual quint32 readBuffer(void* buffer, quint32 buffLength);
    quint32 writeBuffer(const void* buffer, quint32 buffLength);
    quint32 writeByte(quint8 b);

    /// Like `Active`, but goes by what is known and costs no system call.
    virtual bool isOpen() const = 0;
    /// Whether the other side, not `closeConnection`, ended the last connection.
    bool linkLost() const { return linkLost_; }
    /// Holds the device by what it is, whatever transport and address reach it, until this connector
    /// closes. False, holding nothing, when another connector of the program holds it. An empty number is
    /// one too, so of the devices that report neither only one is held at a time.
    bool holdDevice(const QString& serialNumber, const QString& fiscalMemoryNumber);
    bool holdsADevice() const { return heldDevice_.has_value(); }
    /// Whether a device that a connector of the program holds had its last frame, or has its next one, from
    /// its holder under `sequenceNumber`.
    static bool isHeldUnder(quint8 sequenceNumber);

    /// Drops what has come and was not read; false when the link is closed or turns out to be lost.
    bool discardInput();
    bool send(QByteArrayView bytes);
    /// The unread bytes, after waiting up to `limit` for some. Empty after a time-out or a lost link.
    QByteArrayView peek(Milliseconds limit);
    void skip(qsizetype count) { unread_ = unread_.sliced(count); }

    /// How long one read of `byteCount` bytes waits.
    virtual Milliseconds readWait(quint32 byteCount) const = 0;
    /// How long an exchange waits for one byte while `exitByTime` is on.
    Milliseconds byteTimeLimit() const;

protected:
    Connector(TFiscalDevice& owner, quint32 timeLimit) : exitByTimeValue(timeLimit), owner_(owner) {}

    // The transport. Its operations are called only while it is open, and call `loseLink` when they find the
    // other side gone.
    virtual void closeTransport() = 0;
    virtual bool transportHungUp() const = 0;
    virtual void purgeTransport() = 0;
    virtual bool writeTransport(QByteArrayView bytes) = 0;
    /// The number of bytes put into `buffer`; may be 0 before `limit` is over.
    virtual qsizetype readTransport(std::span<char> buffer, Milliseconds limit) = 0;

    // How a closed connector refuses a read and a write.
    virtual void refuseRead() = 0;
    virtual void refuseWrite() = 0;

    void loseLink();
    bool hasUnread() const { return !unread_.isEmpty(); }
    void dropUnread() { unread_ = {}; }

    /// Forgets the previous connection.
    void beginConnection();
    /// Reads the device information if the description asks for it, closing again when that fails.
    int identifyDevice(Milliseconds settlingTime);

    /// Stores the code, and logs and raises a non-zero one.
    int report(int code);
    bool raises() const;

    TFiscalDevice& owner() const { return owner_; }

private:
    quint32 readInto(void* buffer, quint32 count);
    void close();

    void releaseDevice();

    TFiscalDevice& owner_;
    bool linkLost_ = false;
    /// The serial number and fiscal memory number of the device that `holdDevice` holds.
    std::optional<std::pair<QString, QString>> heldDevice_;
    std::vector<char> buffer_;
    QByteArrayView unread_;
};

} // namespace vexo
