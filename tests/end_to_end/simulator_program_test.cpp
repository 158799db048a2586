// The simulated device as a program of its own, opened by the real engine as a cashier would open it.
#include "common/error_codes.h"
#include "tests/end_to_end/simulator_program.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <csignal>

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

// The sale's two tries and the status requests after it stay in the frozen device's input, and the frames of
// the openings that follow come after them on new connections. Taken in that order the second try is a repeat
// of the first.
TEST(SimulatorPrograms, FrozenMidSaleAndThawedItPrintsNoLineTwice) {
    const QString paper = homePath("paper.txt");
    SimulatorProgram device({"--paper", paper});
    PrivateBus bus;
    client::TCFD_VEXO till;
    ASSERT_EQ(till.set_TCPIP("127.0.0.1", device.port()), 0);
    till.put_read_TimeOutValue(1000);
    ASSERT_EQ(till.open_Connection(), 0);
    QString answer;
    ASSERT_EQ(till.execute_Command(48, "1\t7362\t1\t", answer), 0);

    device.signal(SIGSTOP);
    EXPECT_EQ(till.execute_Command(49, "Frozen\t1\t1.00\t1.000\t\t\t0\tbuc\t", answer), err::timeout);
    for (int request = 0; request < 2; ++request)
        EXPECT_EQ(till.execute_Command(74, "", answer), err::timeout);
    for (int opening = 0; opening < 2; ++opening) {
        till.close_Connection();
        EXPECT_NE(till.open_Connection(), 0);
    }
    device.signal(SIGCONT);
    int code = err::general;
    for (int tries = 0; tries < 10 && code != err::none; ++tries)
        code = till.open_Connection();
    ASSERT_EQ(code, 0);
    ASSERT_EQ(till.execute_Command(49, "Thawed\t1\t1.00\t1.000\t\t\t0\tbuc\t", answer), 0);
    device.end();

    const QString printed = QString::fromUtf8(contentsOf(paper));
    EXPECT_LE(printed.count("Frozen"), 1) << printed;
    EXPECT_EQ(printed.count("Thawed"), 1) << printed;
}

TEST(SimulatorPrograms, OneThatKeepsItsStateComesBackWithItsJournalAndTakesNoOtherFile) {
    const QString kept = homePath("device state");
    std::optional<SimulatorProgram> device(std::in_place, QStringList{"--state", kept});
    const QStringList again = {"--state", kept, "--port", QString::number(device->port())};
    PrivateBus bus;
    client::TCFD_VEXO till;
    open(till, {}, *device);
    QString answer;
    for (const auto& [command, input] :
         {std::pair{48, "1\t7362\t1\t"}, {49, "Kept\t1\t1.00\t1.000\t"}, {53, ""}, {56, ""}})
        ASSERT_EQ(till.execute_Command(command, input, answer), 0) << command;

    device->signal(SIGKILL);
    device.emplace(again);
    till.close_Connection();
    ASSERT_EQ(till.open_Connection(), 0);
    QString text;
    till.OnJETextData = [&](const QString& line) { text += line; };
    till.put_JEDocumentType(client::TDocumentTypes::ejdt_All);
    till.put_DocumentNumber_StartValue(1);
    till.put_DocumentNumber_EndValue(1);
    int count = 0;
    EXPECT_EQ(till.get_Documents_ByNumbersRange(count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(text.contains("Kept")) << text;
    device.reset();

    putFile(kept, "{}");
    QProcess refused;
    refused.start(VEXO_SIMULATOR, {"--state", kept});
    ASSERT_TRUE(refused.waitForFinished());
    EXPECT_EQ(refused.exitCode(), EXIT_FAILURE);
    EXPECT_TRUE(refused.readAllStandardError().contains("holds no state"));
    EXPECT_EQ(contentsOf(kept), "{}");
}

} // namespace
} // namespace vexo::test
