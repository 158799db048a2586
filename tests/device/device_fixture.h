// A device engine with its two components, and a simulated device at the other end of its link.
#pragma once

#include "common/error_container.h"
#include "common/misc.h"
#include "device/fiscal_device.h"
#include "tests/simulator/simulator.h"
#include "tests/support/testing.h"

namespace vexo::test {

inline constexpr quint16 sale = 49;

class DeviceTest : public testing::Test {
protected:
    explicit DeviceTest(TPacketFormat format = TPacketFormat::protocol_Type2);

    /// Points the engine at the simulator without opening the link.
    Connector& plugIn(TCommunicationType transport = TCommunicationType::ct_TCPIP);
    /// Opens the link and leaves the engine's first status request behind.
    void connect(TCommunicationType transport = TCommunicationType::ct_TCPIP);

    /// How long the engine waits for a byte. It starts out too long to ever run out.
    void setPatience(std::chrono::milliseconds limit);
    void beImpatient() { setPatience(std::chrono::milliseconds(30)); }
    void bePatient() { setPatience(std::chrono::seconds(60)); }

    /// Records the engine's events in `events`, as "send 49#1", "wait 16", "status" and "answer 49#1 ok".
    void recordEvents();

    /// Sells once under each fault that can befall the first frame or its answer, and checks that every
    /// sale succeeds and reaches the device exactly once. The device answers with `answerHead` and the data.
    void sellOnceUnderEachFault(const QString& answerHead, const QString& dataEnd);

    bool run(quint16 command, const QString& text = {}) {
        return device.customCommand(command, text, answer);
    }
    int code() const { return errors.LastErrorCode(); }

    sim::Simulator simulator;
    TFDMisc misc;
    TErrContainer errors;
    TFiscalDevice device;
    QString answer;
    QStringList events;
};

/// Runs each test over TCP and over a pseudo-terminal.
class TransportTest : public DeviceTest, public testing::WithParamInterface<TCommunicationType> {};

} // namespace vexo::test
