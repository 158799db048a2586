// The TCP/IP transport: one client connection to a device that listens on a host and port.
#pragma once

#include "device/link/connector.h"

#include <optional>
#include <utility>

namespace vexo {

class TTCPIPConnector final : public Connector {
public:
    explicit TTCPIPConnector(TFiscalDevice& owner);
    ~TTCPIPConnector() override;

    /// How long one read waits.
    Milliseconds readTimeout{1000};

    const QString& Address() const { return address_; }
    quint16 port() const { return port_; }
    /// Both are ignored while connected.
    void setAddress(const QString& address);
    void setPort(quint16 port);

    /// Connects within five seconds or fails. Refuses, as a serial port in use does, a device to which
    /// another connector of this program is connected, by any name of its address.
    int openConnection() override;
    int clearIOBuffers() override;
    bool isOpen() const override { return socket_ >= 0; }
    Milliseconds readWait(quint32 /*byteCount*/) const override { return readTimeout; }

    /// When unread bytes are left from an earlier read, it only drops them.
    quint32 readBuffer(void* buffer, quint32 buffLength) override;
    /// Whether something can be read within `readTimeout`.
    bool check_Readable();

    void Assign(const TTCPIPConnector& source);

private:
    int connectSocket();
    int refuseHeld();
    qsizetype receive(std::span<char> buffer, int flags);

    void closeTransport() override;
    bool transportHungUp() const override;
    void purgeTransport() override;
    bool writeTransport(QByteArrayView bytes) override;
    qsizetype readTransport(std::span<char> buffer, Milliseconds limit) override;
    void refuseRead() override;
    void refuseWrite() override;

    QString address_ = "127.0.0.1";
    quint16 port_ = 59000;
    int socket_ = -1;
    /// The address and port of the device's end of the connection, which no other connector of this
    /// program may connect to until this one closes.
    std::optional<std::pair<QString, quint16>> endpoint_;
    /// The receive time-out that the socket has now.
    Milliseconds socketTimeout_{0};
};

} // namespace vexo
