// The link to the device is gone, or a new engine finds the device still holding the last one's answer.
#include "common/error_codes.h"
#include "tests/end_to_end/either_link.h"

namespace vexo::test {
namespace {

const QString sale = "Milk\t1\t5.50\t1.000\t\t\t0\tbuc\t";

struct LostLink : EitherLink {
    LostLink() {
        engine.OnError = [this](int code, const QString&) { errors += code; };
        engine.OnSendCommand = [this](auto&&...) { ++framesSent; };
    }

    /// Runs a new transaction of one item and gives its result and the code that its error list holds.
    std::pair<int, int> runTransaction(const QString& command) {
        QString header;
        QString item;
        EXPECT_EQ(engine.tq_Add_Transaction(header), err::none);
        EXPECT_EQ(engine.tq_Add_TrScriptItem(header, item), err::none);
        EXPECT_EQ(engine.tq_Set_TrScriptItem(header, item, "INPUT", command), err::none);
        const int result = engine.tq_Execute_Transaction(header);
        QString listed;
        EXPECT_EQ(engine.tq_Get_LastErrorItem_ByHeaderID(header, "ERRORCODE", listed), err::none);
        return {result, listed.toInt()};
    }

    QList<int> errors;
    int framesSent = 0;
};

TEST_P(LostLink, ACommandThatCouldNotGoOutFailsWithAnInputOutputError) {
    device.hangUp();

    EXPECT_EQ(command(49, sale), err::inputOutput);
    EXPECT_EQ(engine.lastError_Code(), err::inputOutput);
    EXPECT_EQ(command(49, sale), err::inputOutput);
    EXPECT_EQ(errors, QList({err::inputOutput, err::inputOutput}));
    EXPECT_EQ(framesSent, 0);
    EXPECT_EQ(device.commands(), QList<int>{});
}

TEST_P(LostLink, TheQueueGivesTheSameCodeAsACommandWouldAndSendsNothing) {
    const struct {
        std::function<void()> cut;
        int code;
    } cases[] = {
        {[this] { device.hangUp(); }, err::inputOutput},
        {[this] { engine.close_Connection(); }, err::deviceNotConnected},
    };
    for (const auto& [cut, code] : cases) {
        engine.close_Connection();
        connect();
        framesSent = 0;
        cut();
        EXPECT_EQ(runTransaction("48,1\t7362\t1\t"), std::pair(code, code));
        EXPECT_EQ(runTransaction("56"), std::pair(code, code));
        EXPECT_EQ(command(56), code);
        EXPECT_EQ(device.commands(), QList<int>{});
        EXPECT_EQ(framesSent, 0);
    }
}

TEST_P(LostLink, AnAnswerLostAfterTheFrameWentOutStillMeansThatTheCommandMayHaveRun) {
    device.next(49).fail(sim::Fault::HangUpAfter);
    ASSERT_EQ(command(48, "1\t7362\t1\t"), err::none);
    framesSent = 0;

    EXPECT_EQ(command(49, sale), err::inputOutput);
    EXPECT_EQ(engine.lastError_Code(), err::inputOutput);
    EXPECT_EQ(framesSent, 1);
    EXPECT_EQ(command(49, sale), err::inputOutput);
}

/// The sequence number of the last frame that the device got.
quint8 lastSequenceNumber(const sim::Simulator& device) {
    constexpr int position = 5;
    const QList<QByteArray> frames = device.frames();
    return frames.isEmpty() ? 0 : quint8(frames.last().at(position));
}

TEST_P(LostLink, ANewEngineThatMeetsTheLastOnesAnswerAsksAgainAndSendsNothingTwice) {
    constexpr quint8 beforeTheFirst = 0xFF;
    ASSERT_EQ(command(48, "1\t7362\t1\t"), err::none);
    while (lastSequenceNumber(device) != beforeTheFirst)
        ASSERT_EQ(command(74), err::none);
    ASSERT_EQ(command(49, sale), err::none);
    engine.Disconnect();
    ASSERT_TRUE(bus.engineEnds());

    connect();
    EXPECT_EQ(command(53, "0\t\t"), err::none);
    EXPECT_EQ(command(56), err::none);
    EXPECT_EQ(device.state()->day.total(), 550);
}

INSTANTIATE_TEST_SUITE_P(Over, LostLink, bothLinks(), testing::PrintToStringParamName());

} // namespace
} // namespace vexo::test
