#include "platform/port_names.h"
#include "tests/device/device_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <termios.h>

namespace vexo::test {
namespace {

using ConnectorTest = DeviceTest;

constexpr auto serial = TCommunicationType::ct_RS232;
constexpr auto statusRequest = "01 30 30 32 3A 20 30 30 34 3A 05 30 31 3B 3F 03";

speed_t speedOf(int descriptor) {
    termios settings{};
    ::tcgetattr(descriptor, &settings);
    return ::cfgetospeed(&settings);
}

TEST_P(TransportTest, BytesCanBeWrittenAndReadByHand) {
    device.TCPIP.readTimeout = std::chrono::seconds(60);
    device.RS232.commTimeouts.ReadTotalTimeoutConstant = 60000;
    Connector& link = plugIn(GetParam());
    link.openConnection();
    simulator.next(74).send("abc");
    const QByteArray request = QByteArray::fromHex(statusRequest);

    EXPECT_EQ(link.writeBuffer(request.data(), request.size()), request.size());
    QByteArray read(2, '\0');
    quint8 last = 0;
    EXPECT_EQ(link.readBuffer(read.data(), 2), 2);
    EXPECT_TRUE(link.readByte(last));

    EXPECT_EQ(read + char(last), "abc");
}

TEST_P(TransportTest, AFailedOperationThrowsOnlyUnderRaiseMode) {
    Connector& link = plugIn(GetParam());
    quint8 byte = 0;
    EXPECT_THROW(link.writeByte(1), ConnectorError);
    EXPECT_EQ(link.closeConnection(), -1);
    EXPECT_EQ(code(), 0);

    link.openConnection();
    EXPECT_THROW(link.readByte(byte), ConnectorError);
    errors.RaiseMode = false;
    EXPECT_FALSE(link.readByte(byte));
    EXPECT_EQ(code(), err::inputOutput);
    EXPECT_EQ(link.closeConnection(), 0);
}

TEST_P(TransportTest, AnOpeningThatFailsToIdentifyTheDeviceLeavesTheLinkClosed) {
    Connector& link = plugIn(GetParam());
    device.dd.i90.getAfterConnect = true;
    simulator.next(90).answer("0\ttoo\tfew\t");

    EXPECT_THROW(link.openConnection(), ConnectorError);

    EXPECT_EQ(code(), err::openFailed);
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(simulator.texts(90), QStringList{"#\t"});
    EXPECT_EQ(device.dd.i90.shCCC, "few");
}

TEST_P(TransportTest, ADeviceUnpluggedWhileIdleReadsAsClosed) {
    connect(GetParam());
    simulator.unplug();
    const QDeadlineTimer deadline(60000);
    while (device.connector()->Active() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_TRUE(device.linkLost());
}

TEST_P(TransportTest, AHandlerMayRunTheEventLoopOrCloseTheLink) {
    connect(GetParam());
    simulator.every(45).fail(sim::Fault::Busy);
    device.OnWait = [](quint8) { QCoreApplication::processEvents(); };
    EXPECT_TRUE(run(45));

    device.OnWait = [this](quint8) { device.connector()->closeConnection(); };
    EXPECT_FALSE(run(45));
    EXPECT_NE(code(), 0);
}

TEST_F(ConnectorTest, AnIdleEventLoopClosesAnUnpluggedPortInsteadOfSpinningOnIt) {
    connect(serial);
    simulator.unplug();
    const QDeadlineTimer deadline(60000);
    while (device.RS232.isOpen() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_FALSE(device.RS232.isOpen());
}

TEST_F(ConnectorTest, OpenCommandCloseModeIdentifiesTheDeviceAndClosesAgain) {
    plugIn(serial);
    device.ocoecModeOn = true;
    device.dd.i90.getAfterConnect = true;

    EXPECT_TRUE(run(45));

    EXPECT_EQ(simulator.commands().last(), 45);
    EXPECT_EQ(device.dd.i90.DeviceName, "NS-22");
    EXPECT_EQ(device.dd.i90.FiscalMemoryNumber, simulator.parameter("FMnumber"));
    EXPECT_FALSE(device.RS232.Active());
}

TEST_F(ConnectorTest, APortThatWontOpenSaysWhichFileAndWhy) {
    QDir().mkpath(portLinksFolder());
    QFile::link(homePath("unplugged"), portLinksFolder() + "/COM1");

    testing::internal::CaptureStderr();
    EXPECT_THROW(device.RS232.openConnection(), ConnectorError);
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_EQ(code(), err::openFailed);
    EXPECT_TRUE(said.contains(portDeviceFile(1)) && said.contains("No such file")) << said;
    errors.RaiseMode = false;
    EXPECT_EQ(device.RS232.openConnection(), err::general);
}

TEST_F(ConnectorTest, AFrameThatAStalledPortDidNotTakeIsNotSentLater) {
    QFile farEnd;
    ASSERT_TRUE(farEnd.open(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK),
                            QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle));
    ASSERT_EQ(::unlockpt(farEnd.handle()), 0);
    QDir().mkpath(portLinksFolder());
    QFile::link(::ptsname(farEnd.handle()), portLinksFolder() + "/COM1");
    device.RS232.init_TimeoutValues(0, 0, 10, 0, 10);
    device.RS232.openConnection();
    device.firstCommand = false;
    ASSERT_EQ(::tcflow(device.RS232.handle(), TCOOFF), 0);

    EXPECT_FALSE(run(sale));
    EXPECT_NE(code(), 0);

    ASSERT_EQ(::tcflow(device.RS232.handle(), TCOON), 0);
    QCoreApplication::processEvents();
    device.RS232.set_TimeoutValues(0, 0, 10, 0, 60000);
    device.RS232.writeByte('!');
    QByteArray arrived;
    const QDeadlineTimer deadline(60000);
    while (!arrived.endsWith('!') && !deadline.hasExpired())
        arrived += farEnd.read(1024);
    EXPECT_EQ(arrived, "!");
}

TEST_F(ConnectorTest, APortIsNotShared) {
    connect(serial);
    TFiscalDevice other;
    other.Misc = &misc;
    other.errContainer = &errors;
    EXPECT_THROW(other.RS232.openConnection(), ConnectorError);
    EXPECT_TRUE(run(45));
}

TEST_F(ConnectorTest, AnAddressAndPortAreNotSharedWhileALinkIsConnectedThere) {
    connect();
    auto other = std::make_unique<TFiscalDevice>();
    other->Misc = &misc;
    other->errContainer = &errors;
    other->TCPIP.setAddress("localhost");
    other->TCPIP.setPort(device.TCPIP.port());

    EXPECT_THROW(other->TCPIP.openConnection(), ConnectorError);
    EXPECT_EQ(code(), err::openFailed);
    errors.RaiseMode = false;
    EXPECT_EQ(other->TCPIP.openConnection(), err::general);
    EXPECT_TRUE(run(45));
    EXPECT_EQ(simulator.connections(), 1);

    simulator.hangUp();
    const QDeadlineTimer deadline(60000);
    while (device.connector()->Active() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_EQ(other->TCPIP.openConnection(), 0) << "a lost link lets go";
    EXPECT_EQ(device.TCPIP.openConnection(), err::general);
    other.reset();
    EXPECT_EQ(device.TCPIP.openConnection(), 0);
    EXPECT_TRUE(run(45));
}

TEST_F(ConnectorTest, LineSettingsApplyAtTheOpeningAndARefusedOneDoesNotFailIt) {
    plugIn(serial);
    device.RS232.baudRate = 19200;
    device.RS232.parity = 9;
    EXPECT_EQ(device.RS232.openConnection(), 0);
    EXPECT_EQ(speedOf(device.RS232.handle()), B19200);

    device.RS232.closeConnection();
    device.RS232.setDCBInOpenMethod = false;
    EXPECT_EQ(device.RS232.openConnection(), 0);
    EXPECT_NE(speedOf(device.RS232.handle()), B19200);
}

TEST_F(ConnectorTest, TheByteTimeLimitIsAWholeNumberOfTheTransportsWaits) {
    using namespace std::chrono_literals;
    TFiscalDevice fresh;
    EXPECT_EQ(fresh.RS232.byteTimeLimit(), 3200ms);
    EXPECT_EQ(fresh.TCPIP.byteTimeLimit(), 3000ms);

    EXPECT_THROW(device.RS232.set_TimeoutValues(1, 100, 300, 4, 5), ConnectorError);
    EXPECT_EQ(device.RS232.commTimeouts.ReadIntervalTimeout, 3000);
    connect(serial);
    EXPECT_EQ(device.RS232.set_TimeoutValues(1, 100, 300, 4, 5), 0);
    device.RS232.exitByTimeValue = 1000;
    EXPECT_EQ(device.RS232.byteTimeLimit(), 1200ms);
}

TEST_F(ConnectorTest, AddressAndPortChangeOnlyWhileNotConnected) {
    connect();
    const quint16 port = device.TCPIP.port();
    device.TCPIP.setAddress("127.0.0.2");
    device.TCPIP.setPort(1);
    EXPECT_EQ(device.TCPIP.Address(), "127.0.0.1");
    EXPECT_EQ(device.TCPIP.port(), port);

    device.TCPIP.closeConnection();
    device.TCPIP.setAddress("127.0.0.2");
    EXPECT_THROW(device.TCPIP.openConnection(), ConnectorError);
    EXPECT_EQ(code(), err::cannotConnect);
}

TEST_F(ConnectorTest, ARawExchangeSendsItsBytesUnframed) {
    plugIn().openConnection();
    simulator.next(74).send("x");
    QByteArray raw;

    EXPECT_TRUE(device.rawExchange(statusRequest, raw));
    EXPECT_EQ(raw, "x");
    EXPECT_FALSE(device.ba_SumUp3G("29 0G", raw));
    EXPECT_EQ(code(), err::invalidParameter);
}

} // namespace
} // namespace vexo::test
