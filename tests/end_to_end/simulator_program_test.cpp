// The simulated device as a program of its own, opened by the real engine as a cashier would open it.
#include "tests/end_to_end/simulator_program.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

struct Identity {
    QString serialNumber;
    QString fiscalMemoryNumber;

    bool operator==(const Identity&) const = default;
};

void PrintTo(const Identity& identity, std::ostream* out) {
    *out << '{' << identity.serialNumber << ", " << identity.fiscalMemoryNumber << '}';
}

/// Opens the engine's object on the program's device, and gives what the device told it.
Identity open(client::TCFD_VEXO& till, const QStringList& arguments, const SimulatorProgram& device) {
    const bool serial = arguments.contains("--com");
    EXPECT_EQ(serial ? till.set_RS232(arguments[arguments.indexOf("--com") + 1].toInt(), 115200)
                     : till.set_TCPIP("127.0.0.1", device.port()),
              0);
    EXPECT_EQ(till.open_Connection(), 0) << arguments.join(' ');
    return {till.device_Number_Serial(), till.device_Number_FMemory()};
}

TEST(SimulatorPrograms, TwoStartedAtOnceWithoutSwitchesAreTwoDevicesToOneEngine) {
    const QList<QStringList> pairs[] = {
        {{}, {}},
        {{"--com", "1"}, {"--com", "2"}},
        {{"--com", "3"}, {}},
    };
    for (const QList<QStringList>& arguments : pairs) {
        SCOPED_TRACE(arguments[0].join(' ') + " and " + arguments[1].join(' '));
        const SimulatorProgram first(arguments[0]);
        const SimulatorProgram second(arguments[1]);
        PrivateBus bus;
        client::TCFD_VEXO tills[2];

        const Identity one = open(tills[0], arguments[0], first);
        const Identity other = open(tills[1], arguments[1], second);

        EXPECT_FALSE(one.serialNumber.isEmpty() || one.fiscalMemoryNumber.isEmpty());
        EXPECT_NE(one.serialNumber, other.serialNumber);
        EXPECT_NE(one.fiscalMemoryNumber, other.fiscalMemoryNumber);
    }
}

TEST(SimulatorPrograms, TheSwitchesGiveTheNumbersThatTheEngineReads) {
    const struct {
        QStringList arguments;
        Identity identity;
    } cases[] = {
        {{"--serial", "AB12345678", "--fiscal-memory", "4100000042"}, {"AB12345678", "4100000042"}},
        {{"--serial", "AB12345678", "--fiscal-memory", "4100000042", "--com", "4"},
         {"AB12345678", "4100000042"}},
    };
    for (const auto& [arguments, identity] : cases) {
        SCOPED_TRACE(arguments.join(' '));
        const SimulatorProgram device(arguments);
        PrivateBus bus;
        client::TCFD_VEXO till;

        EXPECT_EQ(open(till, arguments, device), identity);
    }
}

TEST(SimulatorPrograms, OneWithAnEmptySerialHasNone) {
    const QStringList arguments = {"--serial", ""};
    const SimulatorProgram device(arguments);
    PrivateBus bus;
    client::TCFD_VEXO till;

    EXPECT_EQ(open(till, arguments, device).serialNumber, "");
    EXPECT_FALSE(till.iSBit_Number_SFM_Set());
}

} // namespace
} // namespace vexo::test
