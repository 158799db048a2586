#include "platform/message_box.h"
#include "tests/device/device_fixture.h"

#include <QRegularExpression>

namespace vexo::test {
namespace {

using namespace std::chrono_literals;
using sim::Fault;

using ExchangeTest = DeviceTest;

class OlderFormatTest : public DeviceTest {
protected:
    OlderFormatTest() : DeviceTest(TPacketFormat::protocol_Type1) {}
};

TEST_P(TransportTest, AFreshEngineAsksForTheStatusBeforeItsFirstCommand) {
    plugIn(GetParam()).openConnection();
    recordEvents();

    EXPECT_TRUE(run(90, "1\t"));

    const QList<QByteArray> frames = {
        QByteArray::fromHex("01 30 30 32 3A 20 30 30 34 3A 05 30 31 3B 3F 03"),
        QByteArray::fromHex("01 30 30 32 3C 21 30 30 35 3A 31 09 05 30 31 3F 3D 03"),
    };
    EXPECT_EQ(simulator.frames(), frames);
    EXPECT_EQ(events.join(", "), "send 74#1, status, answer 74#1 ok, send 90#1, status, answer 90#1 ok");
    EXPECT_EQ(device.answerFieldsList.value(1), "NS-22");
}

TEST_P(TransportTest, ASaleIsExecutedOnceWhateverHappensToItsFirstFrameOrAnswer) {
    connect(GetParam());
    sellOnceUnderEachFault("0\t", "\t");
}

TEST_P(TransportTest, ALateAnswerIsNotTakenForThatOfTheNextCommand) {
    connect(GetParam());
    simulator.next(sale).containing("first").answer("0\tfirst\t");
    simulator.next(sale).containing("second").refuse(-111005);
    sim::Hold late = simulator.next(sale).containing("first").holdSilently();
    device.repeatCount = 1;
    beImpatient();
    const QStringList fieldsBefore = device.answerFieldsList;
    EXPECT_FALSE(run(sale, "first"));
    EXPECT_EQ(code(), err::timeout);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(device.answerFieldsList, fieldsBefore);

    bePatient();
    device.repeatCount = 2;
    device.connector()->Sniffer.Active = true;
    device.OnSendCommand = [&](const FrameReport&) { late.release(); };
    run(sale, "second");

    EXPECT_EQ(code(), -111005);
    EXPECT_EQ(simulator.texts(sale), (QStringList{"first", "second"}));
}

TEST_P(TransportTest, AHangUpEndsTheExchangeWithoutARepeatAndTheLinkCanBeOpenedAgain) {
    connect(GetParam());
    recordEvents();
    simulator.next(sale).answer("0\t");
    simulator.next(sale).fail(Fault::HangUpAfter);

    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), err::inputOutput);
    EXPECT_EQ(events.filter("send").size(), 1);
    EXPECT_FALSE(device.connector()->Active());
    EXPECT_TRUE(device.linkLost());

    simulator.unplug();
    connect(GetParam());
    EXPECT_FALSE(device.linkLost());
}

TEST_P(TransportTest, ADeviceUnpluggedWhileItWorksOnACommandFailsItWithoutARepeat) {
    connect(GetParam());
    recordEvents();
    const sim::Hold working = simulator.next(sale).hold();
    device.OnWait = [this](quint8) { simulator.unplug(); };

    EXPECT_FALSE(run(sale));

    EXPECT_NE(code(), 0);
    EXPECT_EQ(events.filter("send").size(), 1);
    EXPECT_TRUE(device.linkLost());
}

TEST_F(ExchangeTest, TheFirstFieldOfTheAnswerIsTheCode) {
    connect();
    const QList<std::pair<QString, int>> cases = {
        {"0\t5\t", 0}, {"-111005\t", -111005}, {"P\t", err::outputNotInteger}, {"", err::outputMissing}};
    for (const auto& [text, expected] : cases) {
        simulator.next(sale).answer(text);
        EXPECT_TRUE(run(sale));
        EXPECT_EQ(code(), expected) << text;
        EXPECT_EQ(device.text_Output(), text);
    }
}

TEST_F(ExchangeTest, AnAnswerThatStaysDamagedGivesNeitherItsTextNorItsCodeNorItsStatus) {
    connect();
    recordEvents();
    simulator.next(sale).answer("0\t");
    simulator.every(sale).fail(Fault::Damaged);

    EXPECT_FALSE(run(sale));

    EXPECT_EQ(code(), err::outputMissing);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(device.dd.LowLevel.states(), StatusValues{});
    EXPECT_EQ(events.join(", "), "send 49#1, status, answer 49#1 bad, send 49#2, status, answer 49#2 bad");
}

TEST_F(ExchangeTest, AFrameThatTheDeviceTakesForARepeatGoesAgainUnderTheNextNumberOncePerAttempt) {
    connect();
    recordEvents();
    simulator.every(sale).fail(Fault::WrongCommand);

    EXPECT_FALSE(run(sale));

    EXPECT_EQ(code(), err::outputMissing);
    EXPECT_EQ(simulator.texts(sale), QStringList{});
    // Each attempt repeats the number that the last one ended with.
    QList<int> steps;
    const QList<QByteArray> frames = simulator.frames();
    for (const QByteArray& frame : frames)
        steps += quint8(frame.at(5)) - quint8(frames.first().at(5));
    EXPECT_EQ(steps, (QList<int>{0, 1, 1, 2}));
    EXPECT_EQ(events.filter("send").size(), 4);

    simulator.clearRules();
    simulator.clearRecords();
    simulator.next(sale).fail(Fault::WrongCommand);
    EXPECT_TRUE(run(sale, "once"));
    EXPECT_EQ(simulator.texts(sale), QStringList{"once"});
}

TEST_F(ExchangeTest, AnAnswerThatNeverEndsOrHasBytesAfterItsEndSpoilsNoOtherAnswer) {
    connect();
    simulator.every(sale).answer("0\t");
    const auto answerFrame = [](quint8 sequence, const QByteArray& data) {
        return sim::encodeAnswer({.sequence = sequence, .command = sale, .data = data},
                                 sim::FrameFormat::Type2);
    };
    // A length field that promises 64 KiB which never come; the repeat brings the device's own answer.
    simulator.next(sale).send(QByteArray("\x01????\x22", 6));
    beImpatient();
    device.connector()->Sniffer.Active = true;
    device.OnReceiveAnswer = [this](const FrameReport&) { bePatient(); };
    EXPECT_TRUE(run(sale, "first"));
    EXPECT_EQ(answer, "0\t");

    // After the answer's end: the start of another frame, and what would pass for the next command's answer.
    simulator.next(sale).send(answerFrame(0x23, "0\tsecond\t") + "\x01" + answerFrame(0x24, "0\tstray\t"));
    EXPECT_TRUE(run(sale, "second"));
    EXPECT_EQ(answer, "0\tsecond\t");
    EXPECT_TRUE(run(sale, "third"));
    EXPECT_EQ(answer, "0\t");

    EXPECT_EQ(simulator.texts(sale), (QStringList{"first", "second", "third"}));
}

TEST_F(ExchangeTest, OpenCommandCloseModeRepeatsOnTheSameConnectionAndOpensAnewAfterAHangUp) {
    connect();
    simulator.every(sale).answer("0\t");
    device.TCPIP.closeConnection();
    device.ocoecModeOn = true;

    for (const Fault fault : {Fault::Rejected, Fault::Damaged, Fault::WrongSequence}) {
        simulator.next(sale).fail(fault);
        EXPECT_TRUE(run(sale, "repeated")) << int(fault);
        EXPECT_EQ(code(), 0);
        EXPECT_FALSE(device.TCPIP.isOpen());
    }
    simulator.next(sale).fail(Fault::HangUpAfter);
    EXPECT_FALSE(run(sale, "unanswered"));
    EXPECT_NE(code(), 0);
    EXPECT_TRUE(run(sale, "after"));

    EXPECT_EQ(simulator.texts(sale),
              (QStringList{"repeated", "repeated", "repeated", "unanswered", "after"}));
}

TEST_F(ExchangeTest, ACommandIsNeitherSentNorReportedAsDoneWhenTheFirstStatusRequestFails) {
    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), err::openFailed);

    plugIn().openConnection();
    simulator.next(74).times(2).fail(Fault::Rejected);
    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), err::answerNotByProtocol);
    EXPECT_TRUE(device.firstCommand);
    EXPECT_EQ(simulator.commands(), QList<int>{});
}

TEST_F(ExchangeTest, AClosedLinkDoesNotRepeatTheLastAnswer) {
    connect();
    device.TCPIP.closeConnection();
    recordEvents();

    EXPECT_FALSE(run(sale));

    EXPECT_EQ(code(), err::outputMissing);
    EXPECT_EQ(events, QStringList{});
    EXPECT_FALSE(device.linkLost());
}

TEST_F(ExchangeTest, ASequenceNumberThatComesRoundUnansweredIsNotSpentOnASale) {
    connect();
    simulator.every(sale).answer("0\t");
    ASSERT_TRUE(run(sale, "first"));
    simulator.next(sale).times(2 * 223).fail(Fault::Rejected);
    for (int lost = 0; lost < 223; ++lost)
        ASSERT_FALSE(run(sale, "lost"));

    EXPECT_TRUE(run(sale, "second"));

    EXPECT_EQ(simulator.texts(sale), (QStringList{"first", "second"}));
}

TEST_F(ExchangeTest, AnErrorBitFailsTheCallButLeavesTheDevicesCode) {
    connect();
    recordEvents();
    simulator.every(sale).answer("0\t");
    simulator.setStatusBit(2, 0);
    device.dd.LowLevel.set_sBytesChecking(2, 0, TErrorChecking::ccEndUser, true);

    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), 0);
    EXPECT_TRUE(device.errorInStatuses);
    EXPECT_TRUE(device.dd.LowLevel.get_sBytesState(2, 0));
    EXPECT_EQ(events.filter("answer"), (QStringList{"answer 49#1 bad", "answer 49#2 bad"}));
    EXPECT_EQ(simulator.commands(), QList<int>{sale});

    EXPECT_TRUE(run(74));
    device.dd.LowLevel.errorCheckType = TErrorChecking::ccService;
    EXPECT_TRUE(run(sale));
    EXPECT_FALSE(device.errorInStatuses);
}

TEST_F(ExchangeTest, AnAnswerWithAnErrorBitStandsWhenItsRepeatBringsNone) {
    simulator.every(sale).answer("0\t17\t");
    simulator.setStatusBit(2, 0);
    device.dd.LowLevel.set_sBytesChecking(2, 0, TErrorChecking::ccEndUser, true);
    connect();

    for (const sim::Fault fault : {sim::Fault::Damaged, sim::Fault::HangUpBefore}) {
        simulator.next(sale).after(1).fail(fault);
        EXPECT_FALSE(run(sale));
        EXPECT_EQ(code(), 0);
        EXPECT_EQ(answer, "0\t17\t");
        EXPECT_TRUE(device.errorInStatuses);
        EXPECT_TRUE(device.dd.LowLevel.get_sBytesState(2, 0));
    }
    EXPECT_TRUE(device.linkLost());
}

TEST_F(ExchangeTest, EndlessWaitBytesEndInATimeOut) {
    connect();
    const sim::Hold forEver = simulator.next(sale).hold();
    device.exchangeTimeLimit = 200ms;
    device.TCPIP.exitByTime = false;
    recordEvents();

    EXPECT_FALSE(run(sale));

    EXPECT_EQ(code(), err::timeout);
    EXPECT_EQ(events.filter("send").size(), 1);
}

TEST_F(ExchangeTest, DataThatDoesNotFitOrCannotBeEncodedIsRefusedUnsent) {
    plugIn().openConnection();
    EXPECT_FALSE(run(sale, QString(65494, 'x')));
    EXPECT_EQ(code(), err::invalidParameter);
    device.dd.CodePage = 4711;
    EXPECT_FALSE(run(sale, "x"));
    EXPECT_EQ(code(), err::invalidParameter);
    EXPECT_EQ(simulator.frames().size(), 0);

    device.dd.CodePage = 1250;
    EXPECT_TRUE(run(sale, QString(65493, 'x')));
}

TEST_F(ExchangeTest, Command90WithoutATabIsSplitTheOlderWayAndCarriesNoCode) {
    connect();
    simulator.next(90).answer("NS-22,1.00 01Jan24\tX");
    device.delimitersList << ",";

    EXPECT_TRUE(run(90));

    EXPECT_EQ(code(), 0);
    EXPECT_EQ(device.answerFieldsList, (QStringList{"NS-22", "1.00", "01Jan24", "X"}));
    EXPECT_EQ(device.delimitersList, QStringList{"\t"});
}

TEST_F(ExchangeTest, TextTravelsInTheDevicesCodePage) {
    connect();
    simulator.every(sale).answer([](const sim::Request& request, auto&) { return "0\t" + request.text; });
    const auto sentData = [this] { return simulator.frames().last().mid(10).chopped(6).toHex(' '); };

    run(sale, "ăș");
    EXPECT_EQ(sentData(), "e3 ba");
    EXPECT_EQ(answer, "0\tăş");

    device.customCommand_cp1251(sale, "я", answer);
    EXPECT_EQ(sentData(), "ff");

    device.dd.setCountry(TSCountries::Georgia);
    run(sale, "აჯჰa[TAB]");
    EXPECT_EQ(sentData(), "e0 ff b8 61 09");
    EXPECT_EQ(answer, "0\tაჯჰa\t");
}

TEST_F(ExchangeTest, FrameEventsCarryTheFrameInThreeParts) {
    connect();
    recordEvents();
    QList<FrameReport> frames;
    device.OnSendCommand = device.OnReceiveAnswer = [&](const FrameReport& frame) { frames << frame; };
    simulator.next(300).send("\x16z" + sim::encodeAnswer({.sequence = 0x22, .command = 300, .data = "0\t"},
                                                         sim::FrameFormat::Type2));

    EXPECT_TRUE(run(300, "1\t"));

    ASSERT_EQ(frames.size(), 2);
    const auto parts = [](const FrameReport& frame) {
        return QStringList{QString::number(frame.ID), frame.command,         frame.hexPacketHeader,
                           frame.hexPacketData,       frame.hexPacketFooter, frame.textValue}
            .join('|');
    };
    EXPECT_EQ(parts(frames[0]), "1|44|01 30 30 32 3C 22 30 31 32 3C |31 09 |05 30 31 3F 3E 03 |1\t");
    EXPECT_EQ(parts(frames[1]), "1|44|7A 01 30 30 33 35 22 30 31 32 3C |30 09 |"
                                "04 00 00 00 00 00 00 00 00 05 30 31 3F 3B 03 |0\t");
    EXPECT_TRUE(
        frames[1].dateTimeValue.contains(QRegularExpression(R"(^\d\d\.\d\d\.\d{4} (\d\d:){3}\d{3}$)")));
    EXPECT_EQ(events.join(", "), "wait 16, status");
}

TEST_F(ExchangeTest, ACommandFromAHandlerIsRefusedUntilTheOuterAnswerIsFinal) {
    plugIn().openConnection();
    simulator.next(sale).refuse(-111005);
    simulator.next(sale).fail(Fault::Damaged);
    device.TCPIP.Sniffer.Active = true;
    errors.setLastErrorCode(err::deviceError);

    QList<int> nestedCodes;
    bool nested = false;
    const auto nest = [&] {
        if (std::exchange(nested, true))
            return;
        const int storedBefore = code();
        QString nestedAnswer = "untouched";
        const bool ran = device.customCommand(45, {}, nestedAnswer);
        nestedCodes << device.commandCode();
        EXPECT_TRUE(ran || (code() == storedBefore && nestedAnswer == "untouched"));
        nested = false;
    };
    QString lastReported;
    device.OnSendCommand = [&](const FrameReport&) { nest(); };
    device.OnStatusChange = nest;
    device.OnReceiveAnswer = [&](const FrameReport& frame) { lastReported = frame.textValue; };

    EXPECT_TRUE(run(sale));

    // Two events each for the status request, the damaged attempt and the good one.
    EXPECT_EQ(nestedCodes, (QList<int>{-5, -5, -5, -5, -5, 0}));
    EXPECT_EQ(simulator.commands(), (QList<int>{74, sale, 45}));
    EXPECT_EQ(answer, "-111005\t");
    EXPECT_EQ(lastReported, answer);
    EXPECT_EQ(device.answerFieldsList, QStringList{"-111005"});
    EXPECT_EQ(code(), -111005);
}

TEST_F(ExchangeTest, AHandlerThatThrowsDoesNotTurnAnExecutedCommandIntoAFailure) {
    connect();
    device.OnStatusChange = [] { throw std::runtime_error("handler"); };
    EXPECT_TRUE(run(45));
    EXPECT_EQ(code(), 0);
}

TEST_F(ExchangeTest, WithoutItsComponentsOrATransportTheEngineSendsNothing) {
    QStringList boxes;
    const ScopedMessagePresenter presenter([&](const MessageBox& box) {
        boxes << box.text;
        return MessageBox::Answer::Ok;
    });
    device.setCommunicationType(TCommunicationType::ct_Bluetooth);
    EXPECT_EQ(device.CommunicationType(), TCommunicationType::ct_Unknown);
    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), err::general);

    device.Misc = nullptr;
    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), err::miscNotAssigned);
    device.errContainer = nullptr;
    EXPECT_FALSE(run(sale));
    EXPECT_EQ(boxes, (QStringList{"Misc component not assigned.",
                                  "Error container component not assigned. Please assign this component!"}));
}

TEST_F(OlderFormatTest, AnswersCarryNoCodeAndEveryFailureHasOne) {
    connect();
    simulator.every(sale).answer("P,12");
    for (int round = 0; round < 100; ++round)
        ASSERT_TRUE(run(sale));
    EXPECT_EQ(simulator.texts(sale).size(), 100);
    EXPECT_EQ(device.answerFieldsList, (QStringList{"P", "12"}));
    EXPECT_EQ(code(), 0);

    EXPECT_FALSE(run(sale, QString(220, 'x')));
    EXPECT_EQ(code(), err::invalidParameter);

    recordEvents();
    simulator.next(sale).times(2).fail(Fault::Damaged);
    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), err::answerNotByProtocol);
    EXPECT_FALSE(events.contains("status"));

    simulator.setStatusBit(2, 0);
    device.dd.LowLevel.set_sBytesCheckingForAll(2, 0, true);
    EXPECT_FALSE(run(sale));
    EXPECT_EQ(code(), err::statusBitsRaised);
}

TEST_F(OlderFormatTest, DeviceInformationIsCutAtCommasAndBlanks) {
    connect();
    simulator.every(90).answer("Old One,1.00 01Jan24 1200,FFFF,0101,SN1,FM,2");

    EXPECT_TRUE(device.dd.i90.getFromDevice());

    const TI90& read = device.dd.i90;
    EXPECT_EQ(simulator.texts(90), (QStringList{"#", ""}));
    EXPECT_EQ((QStringList{read.DeviceName, read.FirmwareDate, read.SerialNumber, read.FiscalMemoryNumber}),
              (QStringList{"Old One", "01Jan24", "SN1", "FM,2"}));
}

TEST_F(OlderFormatTest, ASaleIsExecutedOnceWhateverHappensToItsFirstFrameOrAnswer) {
    connect();
    sellOnceUnderEachFault("P,", "");
}

} // namespace
} // namespace vexo::test
