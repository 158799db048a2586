#include "tests/device/device_fixture.h"

namespace vexo::test {

DeviceTest::DeviceTest(TPacketFormat format)
    : simulator("NS-22",
                format == TPacketFormat::protocol_Type2 ? sim::FrameFormat::Type2 : sim::FrameFormat::Type1) {
    device.Misc = &misc;
    device.errContainer = &errors;
    device.dd.CodePage = 1250;
    device.dd.LowLevel.setProtocolType(format);
    device.resetDelimiters();
    bePatient();
}

Connector& DeviceTest::plugIn(TCommunicationType transport) {
    device.setCommunicationType(transport);
    if (transport == TCommunicationType::ct_TCPIP)
        device.TCPIP.setPort(simulator.listen());
    else
        simulator.linkAsComPort(device.RS232.port);
    return *device.connector();
}

void DeviceTest::connect(TCommunicationType transport) {
    ASSERT_EQ(plugIn(transport).openConnection(), 0);
    ASSERT_TRUE(run(74));
    simulator.clearRecords();
}

void DeviceTest::setPatience(std::chrono::milliseconds limit) {
    device.TCPIP.readTimeout = std::chrono::milliseconds(10);
    device.RS232.commTimeouts.ReadTotalTimeoutConstant = 10;
    device.TCPIP.exitByTimeValue = device.RS232.exitByTimeValue = limit.count();
}

void DeviceTest::recordEvents() {
    device.TCPIP.Sniffer.Active = device.RS232.Sniffer.Active = true;
    device.OnSendCommand = [this](const FrameReport& frame) {
        events << QString("send %1#%2").arg(frame.command, frame.repeatIndex);
    };
    device.OnWait = [this](quint8 byte) { events << "wait " + QString::number(byte, 16); };
    device.OnStatusChange = [this] { events << "status"; };
    device.OnReceiveAnswer = [this](const FrameReport& frame) {
        events
            << QString("answer %1#%2 %3").arg(frame.command, frame.repeatIndex, frame.success ? "ok" : "bad");
    };
}

INSTANTIATE_TEST_SUITE_P(Link, TransportTest,
                         testing::Values(TCommunicationType::ct_TCPIP, TCommunicationType::ct_RS232),
                         [](const auto& test) {
                             return test.param == TCommunicationType::ct_TCPIP ? "Tcp" : "Serial";
                         });

void DeviceTest::sellOnceUnderEachFault(const QString& answerHead, const QString& dataEnd) {
    simulator.every(sale).answer(
        [answerHead](const sim::Request& request, auto&) { return answerHead + request.text; });
    // On a loaded machine the remains of a bad answer can come late and spoil one more attempt.
    device.repeatCount = 4;
    device.connector()->Sniffer.Active = true;
    device.OnReceiveAnswer = [this](const FrameReport&) { bePatient(); };

    QStringList sold;
    using sim::Fault;
    for (const Fault fault : {Fault::Rejected, Fault::Unheard, Fault::NoAnswer, Fault::Damaged,
                              Fault::CutShort, Fault::WrongSequence, Fault::WrongCommand, Fault::Late,
                              Fault::Busy, Fault::Noise, Fault::Bytewise}) {
        sold << QString("fault %1").arg(int(fault)) + dataEnd;
        simulator.next(sale).containing(sold.last()).fail(fault);
        if (fault == Fault::Unheard || fault == Fault::NoAnswer || fault == Fault::CutShort)
            beImpatient();

        EXPECT_TRUE(run(sale, sold.last())) << sold.last();
        EXPECT_EQ(answer, answerHead + sold.last());
        EXPECT_EQ(code(), 0);
    }
    EXPECT_EQ(simulator.texts(sale), sold);
}

} // namespace vexo::test
