#include "server/engine_folders.h"
#include "tests/server/object_fixture.h"

namespace vexo::test {
namespace {

using Connecting = ObjectTest;

TEST_F(Connecting, IdentifiesTheDeviceAndThenDoesNothingWhileConnected) {
    device.every(90).answer("0\tns-22\t100100\t14Oct24\t1220\tABCD\t0101\tDB123\t");
    chooseTcp();
    EXPECT_EQ(object->device_Model_Name(), "");
    ASSERT_EQ(object->open_Connection(), 0);

    EXPECT_EQ(device.commands(), QList<int>({74, 74, 90, 255}));
    EXPECT_EQ(device.texts(90), QStringList{"1\t"});
    EXPECT_EQ(host.names().last(), "OnAfterOpenConnection");
    EXPECT_EQ(host.fired("OnSendCommand"), QStringList());
    EXPECT_EQ(object->device_Model_Name(), "ns-22");
    EXPECT_EQ(object->device_Firmware_Revision(), "100100");
    EXPECT_EQ(object->device_Firmware_Date(), "14Oct24 1220");
    EXPECT_EQ(object->device_Firmware_CheckSum(), "ABCD");
    EXPECT_EQ(object->device_Number_Serial(), "DB123");
    EXPECT_EQ(object->device_Number_FMemory(), device.parameter("FMnumber"));
    EXPECT_EQ(object->device_Distributor(), "Tarmela");

    host.events.clear();
    EXPECT_EQ(object->open_Connection(), 0);
    EXPECT_EQ(device.commands().size(), 4);
    EXPECT_EQ(object->close_Connection(), 0);
    EXPECT_EQ(host.names(), QStringList{"OnAfterCloseConnection"});
    EXPECT_EQ(object->device_Model_Name(), "");
    EXPECT_EQ(object->device_Number_Serial(), "DB123");
}

TEST_F(Connecting, SwitchesToTheModelThatAnswersAndRemembersIt) {
    device.state()->model = sim::modelNamed("NS-37");
    chooseTcp();
    ASSERT_EQ(object->open_Connection(), 0);

    EXPECT_EQ(device.commands(), QList<int>({74, 74, 90, 74, 90, 255}));
    EXPECT_EQ(object->device_Model(), TDeviceModel::mc_NS_37);
    EXPECT_TRUE(object->ExchangePrinter());
    EXPECT_TRUE(contentsOf(settingsFilePath()).contains("Model_Index=13\r\n"));
    EXPECT_EQ(host.fired("OnAfterCloseConnection"), QStringList());

    object->close_Connection();
    device.state()->model = sim::modelNamed("KT-71");
    ASSERT_EQ(object->open_Connection(), 0);
    EXPECT_FALSE(object->ExchangePrinter());
    EXPECT_EQ(object->device_Type(), TDeviceType::dt_ECR);
}

TEST_F(Connecting, AFailureAtAnyStepLeavesThePortClosedAndItsCodeStored) {
    const struct {
        std::function<void()> obstacle;
        int code;
    } cases[] = {
        {[&] { device.every(74).refuse(-100001); }, -100001},
        {[&] { device.every(90).refuse(-100002); }, -100002},
        {[&] { device.every(90).answer("0\tNS-22 \t"); }, -33025},
        {[&] { device.every(255).refuse(-112001); }, -112001},
        {[&] { device.unplug(); }, -33022},
    };
    for (const auto& each : cases) {
        device.clearRules();
        chooseTcp();
        each.obstacle();
        EXPECT_EQ(object->open_Connection(), each.code);
        EXPECT_EQ(object->lastError_Code(), each.code);
        EXPECT_FALSE(object->connected_ToDevice()) << each.code;
        EXPECT_EQ(object->device_Model(), TDeviceModel::mc_NS_22);
    }
    EXPECT_EQ(host.names().filter("Connection") + host.fired("OnError"), QStringList());
}

TEST_F(Connecting, ReachesADeviceThatIsFullOrOutOfPaper) {
    chooseTcp();
    device.setStatusBit(2, 0);
    ASSERT_EQ(object->open_Connection(), 0);
    EXPECT_TRUE(object->eSBit_EndOfPaper());

    object->close_Connection();
    EXPECT_FALSE(object->eSBit_EndOfPaper());
    device.setStatusBit(2, 2);
    device.every(74).refuse(-105001);
    ASSERT_EQ(object->open_Connection(), 0);
    EXPECT_TRUE(object->eSBit_EJIsFull());
}

TEST_F(Connecting, OverASerialPortUsesTheStoredSpeedAndOnlyThenTakesTimeOuts) {
    device.linkAsComPort(3);
    EXPECT_TRUE(object->rs232_COMPortList().contains("COM 003\r\n"));
    ASSERT_EQ(object->set_RS232(3, 56000), 0);
    object->put_read_TimeOutValue(60000);
    EXPECT_NE(object->set_RS232_Timeouts(1, 2, 3, 4, 5), 0);
    EXPECT_EQ(object->rs232_ReadTotalTimeoutConstant(), 3200U);

    ASSERT_EQ(object->open_Connection(), 0);
    EXPECT_EQ(object->rs232_BaudRate(), 56000);
    EXPECT_EQ(object->set_RS232_Timeouts(1, 2, 3, 4, 5), 0);
    EXPECT_EQ(object->rs232_ReadTotalTimeoutConstant(), 3U);
    EXPECT_EQ(host.fired("OnAfterChangeSettings"), QStringList({"9", "7", "10"}));
}

TEST_F(Connecting, FixesTheTransportUntilTheConnectionIsClosed) {
    connect();
    EXPECT_EQ(object->set_RS232(2, 9600), -33023);
    EXPECT_EQ(object->set_TCPIP("192.0.2.7", 1), -33023);
    EXPECT_EQ(object->set_TransportType(TTransportProtocol::ctc_RS232), -1);
    EXPECT_EQ(object->lastError_Code(), -33023);
    EXPECT_EQ(object->protocol_TransportType(), TTransportProtocol::ctc_TCPIP);
    EXPECT_EQ(object->tcpip_Address(), "127.0.0.1");
    EXPECT_EQ(host.names(), QStringList());
}

TEST_F(Connecting, StartsAnewAfterALostLinkWhetherOrNotTheClientHasAsked) {
    for (const bool asks : {true, false}) {
        connect();
        device.next(44).fail(sim::Fault::HangUpBefore);
        EXPECT_NE(execute(44, "1"), 0);
        if (asks) {
            EXPECT_FALSE(object->connected_ToDevice());
            EXPECT_EQ(object->lastError_Code(), -33022);
        }
        EXPECT_EQ(object->open_Connection(), 0);
        EXPECT_EQ(execute(44, "1"), 0);
        object->close_Connection();
    }
}

TEST_F(Connecting, IsCheckedWithAStatusRequestOnlyIfTheSettingSaysSo) {
    connect();
    EXPECT_TRUE(object->connected_ToDevice());
    object->put_checkDeviceStatusOnCheckConnection(false);
    EXPECT_TRUE(object->connected_ToDevice());
    EXPECT_EQ(device.commands(), QList<int>{74});

    object->put_checkDeviceStatusOnCheckConnection(true);
    device.next(74).refuse(-100001);
    EXPECT_FALSE(object->connected_ToDevice());
    EXPECT_EQ(execute(44, "1"), -33022);
    EXPECT_EQ(object->open_Connection(), 0);

    host.once("OnReceiveAnswer", [&] { object->close_Connection(); });
    EXPECT_FALSE(object->connected_ToDevice());
}

TEST_F(Connecting, IsNotDisturbedByASinkThatAsksForItInEveryEvent) {
    chooseTcp();
    host.once("OnStatusChange", [&] { EXPECT_EQ(object->open_Connection(), -5); });
    ASSERT_EQ(object->open_Connection(), 0);

    for (const char* event : {"OnSendCommand", "OnStatusChange", "OnReceiveAnswer"})
        host.sinks[event] = [&] { EXPECT_TRUE(object->connected_ToDevice()); };
    EXPECT_EQ(execute(44, "1"), 0);
    EXPECT_EQ(device.texts(44).size(), 1);
}

TEST_F(Connecting, DestroyInstanceInsideAnEventWaitsForTheRunningMember) {
    ASSERT_EQ(object->set_BehaviorOnOpenClose(true, true, true, true, true), 0);
    EXPECT_FALSE(host.registered);
    restart();
    EXPECT_TRUE(host.registered && host.takesSeveralSinks);
    connect();
    object->put_checkDeviceStatusOnCheckConnection(false);

    host.once("OnSendCommand", [&] { object->DestroyInstance(); });
    EXPECT_EQ(execute(44, "1"), 0);
    host.endOutermostMember();

    EXPECT_FALSE(host.registered);
    EXPECT_EQ(host.fired("OnAfterCloseConnection"), QStringList());
    EXPECT_FALSE(object->connected_ToDevice());
    EXPECT_FALSE(object->checkDeviceStatusOnCheckConnection());
    EXPECT_EQ(object->device_Number_FMemory(), device.parameter("FMnumber"));
    connect();
    EXPECT_EQ(execute(44, "1"), 0);
    EXPECT_EQ(host.fired("OnSendCommand").size(), 1);
}

} // namespace
} // namespace vexo::test
