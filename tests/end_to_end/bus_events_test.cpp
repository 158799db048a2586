#include "tests/end_to_end/raw_client.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QThread>

#include <latch>

namespace vexo::test {
namespace {

// Putting this property fires OnAfterChangeSettings and needs no device.
const QString setting = "zRange_StartValue";

class BusEvents : public testing::Test, protected Rig {};

TEST_F(BusEvents, AMemberReturnsOnlyAfterTheSinkWhichMayCallBack) {
    RawClient client;
    client.advise();
    client.onEvent = [](const QDBusMessage&) {};

    const QDBusPendingCall put = client.sendPut(setting, 7);
    ASSERT_TRUE(eventually([&] { return !client.events.isEmpty(); }));
    EXPECT_EQ(client.get(setting), 7);
    EXPECT_FALSE(put.isFinished());

    const QDBusMessage event = client.events.constFirst();
    EXPECT_EQ(event.interface() + ' ' + event.member(), "org.vexo.ICFD_VEXOEvents OnAfterChangeSettings");
    EXPECT_EQ(event.arguments(), QVariantList{18});
    client.reply(event.createReply());
    EXPECT_EQ(replyTo(put).errorName(), "");
}

TEST_F(BusEvents, AnUnsharedObjectTakesOneSinkAtATime) {
    RawClient client;
    const QVariantList cookie = client.advise("/sink/first").arguments();
    EXPECT_EQ(client.advise("/sink/second").errorName(), "org.vexo.Error.Failed");

    EXPECT_EQ(client.call("Unadvise", cookie, "org.vexo.Object").errorName(), "");
    client.advise("/sink/second");
    client.put(setting, 7);

    ASSERT_EQ(client.events.size(), 1);
    EXPECT_EQ(client.events[0].path(), "/sink/second");
}

TEST_F(BusEvents, ASharedObjectCalls99SinksInOrderWhateverTheyAnswer) {
    shareNewObjects();
    RawClient client;
    client.onEvent = [&](const QDBusMessage& event) {
        client.reply(event.createErrorReply("org.example.No", ""));
    };
    for (int i = 0; i < 100; ++i)
        client.advise(QString("/sink/%1").arg(i));

    EXPECT_EQ(client.put(setting, 7).errorName(), "");

    ASSERT_EQ(client.events.size(), 99);
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ(client.events[i].path(), QString("/sink/%1").arg(i));
}

TEST_F(BusEvents, ASinkWhoseOwnerDiesInsideAnEventHoldsNobodyUp) {
    shareNewObjects();
    RawClient victim;
    RawClient survivor;
    const QVariantList cookie = victim.advise().arguments();
    survivor.obtain("GetActiveObject");
    survivor.advise();
    EXPECT_NE(survivor.call("Unadvise", cookie, "org.vexo.Object").errorName(), "") << "not its sink";
    victim.onEvent = [&](const QDBusMessage&) { victim.vanish(); };

    EXPECT_EQ(survivor.put(setting, 7).errorName(), "");
    EXPECT_EQ(survivor.events.size(), 1);
}

TEST_F(BusEvents, ASilentSinkIsPassedOverUntilItRepliesAndOthersAreServedMeanwhile) {
    RawClient silent;
    silent.advise();
    silent.onEvent = [](const QDBusMessage&) {};
    const QDBusPendingCall put = silent.sendPut(setting, 1);
    ASSERT_TRUE(eventually([&] { return !silent.events.isEmpty(); }));

    EXPECT_EQ(engine.codePage(), 1250U);
    EXPECT_FALSE(put.isFinished());

    EXPECT_EQ(replyTo(put).errorName(), "");
    silent.put(setting, 2);
    EXPECT_EQ(silent.events.size(), 1);

    silent.onEvent = nullptr;
    silent.reply(silent.events[0].createReply());
    silent.put(setting, 3);
    EXPECT_EQ(silent.events.size(), 2);
}

TEST_F(BusEvents, ManyCallsSentTogetherAllRunInOrderThoughEachWaitsForTheSink) {
    RawClient client;
    client.advise();
    QList<QDBusPendingCall> puts;
    for (int value = 1; value <= 2000; ++value)
        puts.append(client.sendPut(setting, value));

    for (const QDBusPendingCall& put : puts)
        ASSERT_EQ(replyTo(put).errorName(), "");
    EXPECT_EQ(client.events.size(), 2000);
    EXPECT_EQ(client.get(setting), 2000);
}

TEST_F(BusEvents, ASinkThatCallsBackWithoutEndIsRefusedAndTheEngineLivesOn) {
    QStringList errors;
    engine.OnAfterChangeSettings = [&](int) {
        try {
            engine.put_zRange_StartValue(1);
        } catch (const client::CallError& error) {
            errors.append(error.name());
        }
    };

    engine.put_zRange_StartValue(1);

    EXPECT_EQ(errors, QStringList{"org.freedesktop.DBus.Error.LimitsExceeded"});
    EXPECT_EQ(engine.zRange_StartValue(), 1);
}

void talkToOwnDevice(int number, std::latch& allAttached) {
    constexpr int rounds = 40;
    const QString mark = QString("0\tdevice %1\t").arg(number);
    sim::Simulator device;
    device.every(62).answer(mark);
    client::TCFD_VEXO engine;
    int ownAnswers = 0;
    QStringList othersAnswers;
    engine.OnReceiveAnswer = [&](const QString& command, auto, auto, auto, auto, auto, const QString& text) {
        if (command != "62")
            return;
        if (text.contains(mark.section('\t', 1, 1)) && engine.tcpip_Port() == device.listen())
            ++ownAnswers;
        else
            othersAnswers.append(text);
    };
    EXPECT_NO_THROW(connectOverTcp(engine, device));
    allAttached.arrive_and_wait();

    for (int round = 0; round < rounds; ++round) {
        QString answer;
        EXPECT_EQ(engine.execute_Command(62, "", answer), 0);
        EXPECT_EQ(answer, mark);
    }
    EXPECT_EQ(ownAnswers, rounds);
    EXPECT_EQ(othersAnswers, QStringList{}) << "device " << number;
    EXPECT_EQ(device.texts(62).size(), rounds);
}

TEST_F(BusEvents, EightClientsAtOnceEachGetTheirOwnAnswersAndEvents) {
    constexpr int clients = 8;
    std::latch allAttached(clients);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int number = 0; number < clients; ++number) {
        threads.emplace_back(
            QThread::create([&allAttached, number] { talkToOwnDevice(number, allAttached); }));
        threads.back()->start();
    }
    for (const auto& thread : threads)
        thread->wait();
}

} // namespace
} // namespace vexo::test
