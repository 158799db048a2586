// The whole system for a test: a simulated device, a private bus with the real engine, and a client.
//
//     test::ConnectedRig rig;
//     rig.device.next(48).refuse(-111015);
//     EXPECT_EQ(rig.command(48, "1\t0000\t1\t"), -111015);
//
// Either struct can also be a base of a fixture, beside testing::Test.
#pragma once

#include "client/cfd_vexo.h"
#include "tests/rig/private_bus.h"
#include "tests/simulator/simulator.h"

namespace vexo::test {

/// Nothing is attached or opened yet, so a test can first prepare settings or start the front.
struct Rig {
    explicit Rig(const QString& model = "NS-22") : device(model) {}

    // Both throw when the connection can't be opened, and clear the device's records.
    void connectOverTcp();
    /// The device becomes COM 1, the port of the default settings.
    void connectOverSerial();

    /// execute_Command, for when the answer's text doesn't matter.
    int command(int number, const QString& input = {});

    sim::Simulator device;
    PrivateBus bus;
    client::TCFD_VEXO engine;
};

/// The client is connected to the device over TCP.
struct ConnectedRig : Rig {
    explicit ConnectedRig(const QString& model = "NS-22") : Rig(model) { connectOverTcp(); }
};

/// Chooses the device's TCP port and opens the connection. Throws when that fails.
void connectOverTcp(client::TCFD_VEXO& engine, sim::Simulator& device);

} // namespace vexo::test
