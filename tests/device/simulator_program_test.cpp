#include "common/error_container.h"
#include "common/misc.h"
#include "device/fiscal_device.h"
#include "tests/support/testing.h"

#include <QProcess>

namespace vexo::test {
namespace {

class SimulatorProgram : public testing::Test {
protected:
    ~SimulatorProgram() override {
        program.kill();
        program.waitForFinished();
    }

    /// Starts the program and returns the TCP port of its ready line.
    quint16 start(const QStringList& arguments) {
        program.start(VEXO_SIMULATOR, arguments);
        while (!program.canReadLine() && program.waitForReadyRead(60'000)) {
        }
        const QString ready = QString::fromUtf8(program.readLine()).trimmed();
        return ready.section(':', -1).toUShort();
    }

    /// Ends the program, which then writes out its paper.
    QString paper() {
        program.terminate();
        EXPECT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(program.exitCode(), EXIT_SUCCESS);
        return QString::fromUtf8(program.readAllStandardOutput());
    }

    QProcess program;
};

TEST_F(SimulatorProgram, SellsInEitherFrameFormat) {
    const struct {
        const char* name;
        TPacketFormat format;
        QChar separator;
    } formats[] = {
        {"type1", TPacketFormat::protocol_Type1, ','},
        {"type2", TPacketFormat::protocol_Type2, '\t'},
    };
    for (const auto& [name, format, separator] : formats) {
        SCOPED_TRACE(name);
        const quint16 port = start({"--format", name, "--paper", "-"});
        ASSERT_NE(port, 0);

        TFDMisc misc;
        TErrContainer errors;
        TFiscalDevice device;
        device.Misc = &misc;
        device.errContainer = &errors;
        device.dd.CodePage = 1250;
        device.dd.LowLevel.setProtocolType(format);
        device.resetDelimiters();
        device.setCommunicationType(TCommunicationType::ct_TCPIP);
        device.TCPIP.setPort(port);
        ASSERT_EQ(device.connector()->openConnection(), 0);

        const QList<std::pair<quint16, QStringList>> receipt = {
            {48, {"1", "7362", "1"}},
            {49, {"Lapte bătut", "1", "5.50", "2.000", "", "", "0", "buc"}},
            {53, {"0", "11.00"}},
            {56, {}},
        };
        for (const auto& [command, fields] : receipt) {
            QString answer;
            EXPECT_TRUE(device.customCommand(command, fields.join(separator), answer)) << command;
            EXPECT_EQ(errors.LastErrorCode(), 0) << command;
        }
        device.connector()->closeConnection();

        const QString printed = paper();
        EXPECT_TRUE(printed.contains("Lapte bătut")) << printed;
        EXPECT_TRUE(printed.contains("11.00")) << printed;
    }
}

TEST_F(SimulatorProgram, RefusesWhatItCannotPoseAs) {
    const struct {
        QStringList arguments;
        QByteArray error;
    } cases[] = {
        {{"--format", "type3"}, "--format takes type1 or type2"},
        {{"--serial", "VX 01"}, "--serial takes letters and digits"},
        {{"--serial", "VX\t01"}, "--serial takes letters and digits"},
        {{"--fiscal-memory", ""}, "--fiscal-memory takes a number of up to 10 digits"},
        {{"--fiscal-memory", "40000000011"}, "--fiscal-memory takes a number of up to 10 digits"},
        {{"--fiscal-memory", "40O0000001"}, "--fiscal-memory takes a number of up to 10 digits"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' '));
        program.start(VEXO_SIMULATOR, arguments);
        ASSERT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        EXPECT_TRUE(program.readAllStandardError().contains(error));
    }
}

} // namespace
} // namespace vexo::test
