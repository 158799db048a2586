// The serial transport: a numbered COM port without flow control.
#pragma once

#include "device/link/connector.h"

#include <functional>
#include <memory>

class QSerialPort;

namespace vexo {

/// In milliseconds. A read or write of n bytes waits for its constant plus n times its multiplier.
struct CommTimeouts {
    quint32 ReadIntervalTimeout = 3000;
    quint32 ReadTotalTimeoutMultiplier = 0;
    quint32 ReadTotalTimeoutConstant = 3200;
    quint32 WriteTotalTimeoutMultiplier = 3000;
    quint32 WriteTotalTimeoutConstant = 3000;
};

class TRS232Connector final : public Connector {
public:
    explicit TRS232Connector(TFiscalDevice& owner);
    ~TRS232Connector() override;

    // The line settings take effect at the next opening.
    int baudRate = 115200;
    int port = 1;
    quint8 byteSize = 8;
    /// 0 none, 1 odd, 2 even, 3 mark, 4 space.
    quint8 parity = 0;
    /// 0 one, 1 one and a half, 2 two.
    quint8 stopBits = 0;
    /// When off, the port keeps the speed and character format it has.
    bool setDCBInOpenMethod = true;
    bool setDTRToFalseInOpenComPort = true;
    bool setRTSToFalseInOpenComPort = true;
    CommTimeouts commTimeouts;

    /// Standard error says why a port won't open. A port that refuses a line setting still opens.
    int openConnection() override;
    int clearIOBuffers() override;
    bool isOpen() const override;
    Milliseconds readWait(quint32 byteCount) const override;

    /// The file descriptor; -1 while closed.
    int handle() const;

    /// Stores the values only while the port is open.
    int set_TimeoutValues(quint32 new_ReadIntervalTimeout, quint32 new_ReadTotalTimeoutMultiplier,
                          quint32 new_ReadTotalTimeoutConstant, quint32 new_WriteTotalTimeoutMultiplier,
                          quint32 new_WriteTotalTimeoutConstant);
    /// Stores the values for the next opening.
    void init_TimeoutValues(quint32 new_ReadIntervalTimeout, quint32 new_ReadTotalTimeoutMultiplier,
                            quint32 new_ReadTotalTimeoutConstant, quint32 new_WriteTotalTimeoutMultiplier,
                            quint32 new_WriteTotalTimeoutConstant);

    int set_DTRState(bool newStateValue);
    int set_RTSState(bool newStateValue);
    /// The state last set.
    bool dtr_State() const { return dtr_; }
    bool rts_State() const { return rts_; }

    void Assign(const TRS232Connector& source);

private:
    bool openPort();
    void applyLineSettings();
    int whileOpen(const std::function<void()>& action);

    void closeTransport() override;
    bool transportHungUp() const override;
    void purgeTransport() override;
    bool writeTransport(QByteArrayView bytes) override;
    qsizetype readTransport(std::span<char> buffer, Milliseconds limit) override;
    void refuseRead() override;
    void refuseWrite() override;

    std::unique_ptr<QSerialPort> serial_;
    /// The time-outs of the open port.
    CommTimeouts appliedTimeouts_;
    bool dtr_ = false;
    bool rts_ = false;
};

} // namespace vexo
