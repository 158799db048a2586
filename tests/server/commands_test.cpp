#include "tests/server/object_fixture.h"

#include <QRegularExpression>

namespace vexo::test {
namespace {

class CommandByNumber : public ObjectTest {
protected:
    void SetUp() override { connect(); }

    void expectReportedOnce(int code) {
        EXPECT_EQ(object->lastError_Code(), code);
        EXPECT_EQ(host.fired("OnError"),
                  QStringList{QString::number(code) + '|' + object->get_ErrorMessageByCode(code).trimmed()});
        host.events.clear();
    }
};

TEST_F(CommandByNumber, ExpandsItsInputAndEndsItWithOneTab) {
    device.every(35).answer("0\tA\tB\t");
    for (const char* input : {R"(1\t2)", "1\t", "", "[LF]", R"(a[tab]b\T)"})
        EXPECT_EQ(execute(35, input), 0);
    EXPECT_EQ(device.texts(35), QStringList({"1\t2\t", "1\t", "", "\n\t", "a\tb\t"}));

    QString text = "x";
    EXPECT_EQ(object->execute_Command(35, text, text), 0);
    EXPECT_EQ(device.texts(35).last(), "x\t");
    EXPECT_EQ(text, "0\tA\tB\t");
    EXPECT_EQ(object->last_AnswerList(), "0\r\nA\r\nB\r\n");
}

TEST_F(CommandByNumber, TakesItsResultFromTheAnswersFirstField) {
    const struct {
        QString answer;
        int code;
    } failures[] = {{"-111015\t", -111015}, {"text\t", -1}, {"", -10524}};
    for (const auto& each : failures) {
        device.next(35).answer(each.answer);
        EXPECT_EQ(execute(35), each.code);
        expectReportedOnce(each.code);
    }

    device.next(90).answer("NS-22\t100100\t");
    EXPECT_EQ(execute(90, "1"), 0);
    EXPECT_EQ(object->lastError_Code(), 0);
}

TEST_F(CommandByNumber, ThatWasNotSentIsNeverTakenForExecuted) {
    for (const int command : {-1, 65536 + 44}) {
        EXPECT_EQ(execute(command, "1"), -9);
        expectReportedOnce(-9);
    }
    EXPECT_EQ(device.commands(), QList<int>());

    device.next(44).fail(sim::Fault::HangUpBefore);
    EXPECT_NE(execute(44, "1"), 0);
    host.events.clear();
    QString answer = "0\t";
    EXPECT_EQ(object->execute_Command(44, "1", answer), -10);
    EXPECT_EQ(answer, "");
    expectReportedOnce(-10);

    object->close_Connection();
    EXPECT_EQ(execute(44, "1"), -33022);
    EXPECT_EQ(object->lastError_Code(), -33022);
    EXPECT_EQ(host.fired("OnError"), QStringList());
}

TEST_F(CommandByNumber, FiresItsEventsInOrderAndEachOnlyWhileSwitchedOn) {
    device.every(44).busy(1);
    EXPECT_EQ(execute(44, "1"), 0);
    ASSERT_EQ(host.names(), QStringList({"OnSendCommand", "OnWait", "OnStatusChange", "OnReceiveAnswer"}));
    EXPECT_EQ(host.fired("OnWait"), QStringList{"22"});
    const QRegularExpression sent(
        R"(^44\|\d\d\.\d\d\.\d{4} [\d:]{12}\|1\|01 (\w\w ){9}\|31 09 \|05 (3\w ){4}03 \|1\t$)");
    EXPECT_TRUE(host.fired("OnSendCommand").first().contains(sent)) << host.fired("OnSendCommand").first();

    ASSERT_EQ(object->set_CommunicationEvents(false, false, false, false, false, false), 0);
    host.events.clear();
    EXPECT_NE(execute(44, "none"), 0);
    EXPECT_EQ(host.names(), QStringList());
}

TEST_F(CommandByNumber, GivenWhileAnotherIsInFlightIsRefusedWithoutATrace) {
    device.next(35).answer("0\touter\t");
    host.once("OnSendCommand", [&] {
        const int before = object->lastError_Code();
        EXPECT_EQ(execute(44, "1"), -5);
        EXPECT_EQ(object->execute_Command_ByName("receipt_Paper_Cutting"), -5);
        EXPECT_EQ(object->lastError_Code(), before);
    });
    QString answer;
    EXPECT_EQ(object->execute_Command(35, "", answer), 0);
    EXPECT_EQ(answer, "0\touter\t");
    EXPECT_EQ(device.commands(), QList<int>{35});
    EXPECT_EQ(host.fired("OnError"), QStringList());
}

TEST_F(CommandByNumber, KeepsItsFailureAsTheLastErrorWhateverTheSinkDoesAboutIt) {
    device.next(49).refuse(-111005);
    host.once("OnError", [&] { EXPECT_EQ(execute(44, "1"), 0); });
    EXPECT_EQ(execute(49, "Paine"), -111005);
    EXPECT_EQ(object->lastError_Code(), -111005);
}

TEST_F(CommandByNumber, FailsWhenASinkClosesTheConnectionUnderIt) {
    host.once("OnSendCommand", [&] { object->close_Connection(); });
    EXPECT_NE(execute(44, "1"), 0);
    EXPECT_NE(object->lastError_Code(), 0);
}

TEST_F(CommandByNumber, LeavesTheStatusBitsWhoseCheckingLastsUntilTheNextConnection) {
    device.setStatusBit(2, 0);
    EXPECT_EQ(execute(44, "1"), 0);
    EXPECT_EQ(device.frames().size(), 2);
    EXPECT_TRUE(object->get_SBit_State(2, 0));
    EXPECT_TRUE(object->iSBit_Device_Fiscalized());
    EXPECT_FALSE(object->iSBit_Receipt_Fiscal());
    EXPECT_EQ(object->get_SBit_Description(9, 200), object->get_SBit_Description(7, 7));

    EXPECT_TRUE(object->set_SBit_ErrorChecking(2, 0, false));
    EXPECT_EQ(execute(44, "1"), 0);
    EXPECT_EQ(device.frames().size(), 3);

    object->close_Connection();
    connect();
    EXPECT_TRUE(object->get_SBit_ErrorChecking(2, 0));
}

} // namespace
} // namespace vexo::test
