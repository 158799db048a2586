#include "device/link/connector.h"

#include "common/error_container.h"
#include "device/fiscal_device.h"
#include "device/link/held_record.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vexo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t bufferSize = 16384;

Connector::Milliseconds timeUntil(Clock::time_point deadline) {
    return std::chrono::ceil<Connector::Milliseconds>(deadline - Clock::now());
}

using DeviceIdentity = std::pair<QString, QString>;

/// The devices that the program's connectors hold. A device reached by two connectors at once may take a
/// frame of one for a repeat of the other's last frame, and answer it without executing it.
/// Never destroyed, so that a connector may still close while the program's statics are taken down.
HeldRecord<DeviceIdentity, TFiscalDevice>& heldDevices() {
    static auto* devices = new HeldRecord<DeviceIdentity, TFiscalDevice>;
    return *devices;
}

} // namespace

Connector::~Connector() {
    releaseDevice();
}

bool Connector::Active() {
    if (isOpen() && transportHungUp())
        loseLink();
    return isOpen();
}

int Connector::closeConnection() {
    const bool wasOpen = isOpen();
    close();
    owner_.storeCode(err::none);
    return wasOpen ? err::none : err::general;
}

bool Connector::readByte(quint8& b) {
    return readInto(&b, 1) == 1;
}

bool Connector::readByte(quint8& b, quint32& bytesCount) {
    bytesCount = 0;
    bytesCount = readInto(&b, 1);
    return bytesCount == 1;
}

quint32 Connector::readBuffer(void* buffer, quint32 buffLength) {
    return readInto(buffer, buffLength);
}

quint32 Connector::readInto(void* buffer, quint32 count) {
    if (owner_.check_Components() != err::none)
        return 0;
    if (!isOpen()) {
        refuseRead();
        return 0;
    }
    const auto deadline = Clock::now() + readWait(count);
    QByteArray bytes;
    while (bytes.size() < count) {
        const QByteArrayView available = peek(timeUntil(deadline));
        if (available.isEmpty())
            break;
        const qsizetype taken = std::min<qsizetype>(available.size(), count - bytes.size());
        bytes.append(available.first(taken));
        skip(taken);
    }
    std::ranges::copy(bytes, static_cast<char*>(buffer));
    if (Sniffer.Active && bytes.size() == count)
        Sniffer.traffic(TDataDirection::fromDevice).wireBytes += bytes;
    report(bytes.size() == count ? err::none : err::inputOutput);
    return bytes.size();
}

quint32 Connector::writeBuffer(const void* buffer, quint32 buffLength) {
    if (owner_.check_Components() != err::none)
        return 0;
    if (!isOpen()) {
        refuseWrite();
        return 0;
    }
    const bool sent = send({static_cast<const char*>(buffer), qsizetype(buffLength)});
    report(sent ? err::none : err::inputOutput);
    return sent ? buffLength : 0;
}

quint32 Connector::writeByte(quint8 b) {
    return writeBuffer(&b, 1);
}

bool Connector::discardInput() {
    dropUnread();
    if (isOpen())
        purgeTransport();
    return isOpen();
}

bool Connector::send(QByteArrayView bytes) {
    if (!isOpen() || !writeTransport(bytes))
        return false;
    if (Sniffer.Active)
        Sniffer.traffic(TDataDirection::toDevice).wireBytes.append(bytes);
    return true;
}

QByteArrayView Connector::peek(Milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (unread_.isEmpty() && isOpen() && limit.count() > 0) {
        const qsizetype count = readTransport(buffer_, limit);
        unread_ = {buffer_.data(), count};
        limit = timeUntil(deadline);
    }
    return unread_;
}

Connector::Milliseconds Connector::byteTimeLimit() const {
    const Milliseconds wait = std::max(readWait(1), Milliseconds(1));
    const auto waits = (Milliseconds(exitByTimeValue) + wait - Milliseconds(1)) / wait;
    return wait * std::max<qint64>(waits, 1);
}

void Connector::close() {
    if (isOpen())
        closeTransport();
    dropUnread();
    releaseDevice();
}

bool Connector::holdDevice(const QString& serialNumber, const QString& fiscalMemoryNumber) {
    DeviceIdentity identity(serialNumber, fiscalMemoryNumber);
    if (heldDevice_ == identity)
        return true;
    releaseDevice();
    // The reads that told the device apart have moved its sequence number. Should it now be the one that the
    // holder sends next, the device would answer the holder's next frame with what it answered the last read.
    // Another command is then sent again, but a read of the same command would take the answer for its own,
    // so a status request takes that risk first. Under any other number the holder's frames are new to the
    // device.
    const auto warn = [this](TFiscalDevice& holder) {
        if (owner_.sentLastUnderNextNumberOf(holder))
            holder.firstCommand = true;
    };
    if (!heldDevices().claim(identity, owner_, warn))
        return false;
    heldDevice_ = std::move(identity);
    return true;
}

bool Connector::isHeldUnder(quint8 sequenceNumber) {
    return heldDevices().anyHolder(
        [sequenceNumber](const TFiscalDevice& holder) { return holder.usesSequenceNumber(sequenceNumber); });
}

void Connector::releaseDevice() {
    if (heldDevice_)
        heldDevices().release(*std::exchange(heldDevice_, std::nullopt));
}

void Connector::loseLink() {
    linkLost_ = true;
    close();
}

void Connector::beginConnection() {
    linkLost_ = false;
    buffer_.resize(bufferSize);
}

int Connector::identifyDevice(Milliseconds settlingTime) {
    if (!owner_.dd.i90.getAfterConnect)
        return err::none;
    std::this_thread::sleep_for(settlingTime);
    if (owner_.dd.i90.getFromDevice())
        return err::none;
    close();
    return err::openFailed;
}

bool Connector::raises() const {
    return owner_.errContainer && owner_.errContainer->RaiseMode;
}

int Connector::report(int code) {
    owner_.storeCode(code);
    if (code != err::none && owner_.errContainer) {
        const QString message = owner_.errContainer->LastErrorMessage();
        Sniffer.logThis(message, true);
        if (raises())
            throw ConnectorError(message);
    }
    return code;
}

} // namespace vexo
