// A point-of-sale program that recovers as the interface page tells it to: after a command in doubt it reads
// the state of the receipt, and after an engine or a device that went away it starts again from there.
#include "platform/automation/bus.h"
#include "tests/end_to_end/raw_client.h"
#include "tests/end_to_end/simulator_program.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QDBusConnectionInterface>

#include <csignal>

namespace vexo::test {
namespace {

/// The fields of command 76's answer, by their places.
enum Field { Code, IsOpen, Number, FMNumberRep, FMNumber, Items, Amount, Payed };

const QString opening = "1\t7362\t1\t";
const QString line = "Milk\t1\t5.50\t1.000\t\t\t0\tbuc\t";
const QString secondLine = "Bread\t1\t2.00\t1.000\t\t\t0\tbuc\t";
/// The first line sold again at a negative price.
const QString voidedLine = "Milk\t1\t-5.50\t1.000\t\t\t0\tbuc\t";
const QString payment = "0\t5.50\t";

struct Till {
    int command(int number, const QString& input = {}) {
        return client.call("execute_Command", {number, input, ""}).arguments().value(0).toInt();
    }

    /// Command 76's fields; none when it failed.
    QStringList receipt() {
        const QDBusMessage reply = client.call("execute_Command", {76, "", ""});
        if (reply.arguments().value(0).toInt() != 0)
            return {};
        return reply.arguments().value(1).toString().split('\t', Qt::SkipEmptyParts);
    }

    int open(quint16 port) {
        EXPECT_EQ(client.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(port)}), 0);
        // A command in doubt costs two waits for its answer.
        EXPECT_EQ(client.put("read_TimeOutValue", QVariant::fromValue<quint16>(1000)).errorName(), "");
        return client.result("open_Connection").toInt();
    }

    RawClient client;
};

struct Recovery : testing::Test, Rig {
    Recovery() { EXPECT_EQ(till.open(device.listen()), 0); }

    Till till;
};

TEST_F(Recovery, ACommandInDoubtIsSettledByTheFieldsOfCommand76WhichMayItselfFailAndBeAskedAgain) {
    const struct {
        int command;
        QString input;
        QList<std::pair<int, QString>> before;
        /// Those that change when it was executed, and what they become.
        QList<std::pair<Field, QString>> executed;
    } cases[] = {
        {48, opening, {}, {{IsOpen, "1"}}},
        {49, line, {{48, opening}}, {{Items, "1"}, {Amount, "5.50"}}},
        {49, voidedLine, {{48, opening}, {49, line}, {49, secondLine}}, {{Items, "1"}, {Amount, "2.00"}}},
        {53, payment, {{48, opening}, {49, line}}, {{Payed, "5.50"}}},
        {56,
         "",
         {{48, opening}, {49, line}, {53, payment}},
         {{IsOpen, "0"}, {Number, "+1"}, {FMNumber, "+1"}, {Items, "0"}, {Amount, "0.00"}, {Payed, "0.00"}}},
        // Only FMNumber tells a cancel from a close.
        {60,
         "",
         {{48, opening}, {49, line}},
         {{IsOpen, "0"}, {Number, "+1"}, {Items, "0"}, {Amount, "0.00"}}},
    };
    bool seventySixFails = true;
    for (const auto& doubt : cases) {
        for (const bool executes : {true, false}) {
            SCOPED_TRACE(
                QString("command %1 %2").arg(doubt.command).arg(executes ? "executed" : "not executed"));
            device.state()->receipt.reset();
            for (const auto& [number, input] : doubt.before)
                ASSERT_EQ(till.command(number, input), 0);
            const QStringList before = till.receipt();
            ASSERT_EQ(before.size(), 8);

            device.next(doubt.command).times(2).fail(executes ? sim::Fault::NoAnswer : sim::Fault::Unheard);
            EXPECT_EQ(till.command(doubt.command, doubt.input), -6);
            if (std::exchange(seventySixFails, false)) {
                device.next(76).times(2).fail(sim::Fault::NoAnswer);
                EXPECT_EQ(till.command(76), -6);
            }

            QStringList expected = before;
            for (const auto& [field, value] : doubt.executed)
                if (executes)
                    expected[field] = value == "+1" ? QString::number(before[field].toInt() + 1) : value;
            EXPECT_EQ(till.receipt(), expected);
        }
    }
}

TEST_F(Recovery, APaymentOfNothingThatIsInDoubtIsSentAgainSinceASecondOneChangesNothing) {
    const QString nothing = "0\t0.00\t";
    for (const bool executes : {true, false}) {
        SCOPED_TRACE(executes ? "executed" : "not executed");
        device.state()->receipt.reset();
        const int closed = device.state()->day.receipts.count;
        ASSERT_EQ(till.command(48, opening), 0);
        ASSERT_EQ(till.command(49, line), 0);
        ASSERT_EQ(till.command(49, voidedLine), 0);
        const QStringList before = till.receipt();
        ASSERT_EQ(before.value(Payed), "0.00");

        device.next(53).times(2).fail(executes ? sim::Fault::NoAnswer : sim::Fault::Unheard);
        EXPECT_EQ(till.command(53, nothing), -6);
        EXPECT_EQ(till.receipt(), before) << "the fields can't tell";
        if (!executes) {
            EXPECT_EQ(till.command(56), -111050) << "yet the close needs it";
        }

        EXPECT_EQ(till.command(53, nothing), 0);
        EXPECT_EQ(till.receipt(), before);
        EXPECT_EQ(till.command(56), 0);
        EXPECT_EQ(till.receipt().value(IsOpen), "0");
        EXPECT_EQ(device.state()->day.receipts.count, closed + 1);
    }
}

TEST_F(Recovery, WithoutOnSendCommandAMinusTenMayHaveRunOrNot) {
    ASSERT_EQ(till.command(48, opening), 0);
    const struct {
        const char* cut;
        std::function<void()> cutLink;
        QString items;
    } cases[] = {
        {"before the frame", [this] { device.hangUp(); }, "0"},
        {"after the frame", [this] { device.next(49).fail(sim::Fault::HangUpAfter); }, "1"},
    };
    for (const auto& [cut, cutLink, items] : cases) {
        SCOPED_TRACE(cut);
        cutLink();
        EXPECT_EQ(till.command(49, line), -10) << "the same to a client without a sink";
        EXPECT_EQ(till.client.result("open_Connection"), 0);
        EXPECT_EQ(till.receipt().value(Items), items);
    }
}

TEST_F(Recovery, AnOpeningThatGetsNoSoundAnswerToItsOwnRequestFails) {
    const std::pair<sim::Fault, int> cases[] = {
        {sim::Fault::Unheard, -6},
        {sim::Fault::Damaged, -33028},
        {sim::Fault::Rejected, -33028},
        {sim::Fault::WrongSequence, -33028},
    };
    for (const auto& [fault, code] : cases) {
        till.client.result("close_Connection");
        device.next().times(2).fail(fault);
        EXPECT_EQ(till.client.result("open_Connection").toInt(), code) << int(fault);
    }
}

TEST_F(Recovery, AReceiptLeftOpenOutlivesTheEngineAndANewObjectGoesOnWithIt) {
    ASSERT_EQ(till.command(48, opening), 0);
    till.client.advise();
    till.client.onEvent = [](const QDBusMessage&) {};
    const QDBusPendingCall inDoubt = till.client.send("execute_Command", {49, line, ""});
    ASSERT_TRUE(eventually([&] { return !till.client.events.isEmpty(); }));

    const QString engineName = automation::openSessionBus().interface()->serviceOwner("org.vexo.Engine");
    bus.killEngine();
    EXPECT_EQ(replyTo(inDoubt).errorName(), "org.freedesktop.DBus.Error.NoReply");
    EXPECT_EQ(till.client.call("execute_Command", {76, "", ""}).errorName(),
              "org.freedesktop.DBus.Error.UnknownObject")
        << "from the engine that the bus started anew";
    till.client.service = engineName;
    EXPECT_EQ(till.client.call("execute_Command", {76, "", ""}).errorName(),
              "org.freedesktop.DBus.Error.ServiceUnknown")
        << "for a proxy bound to the unique name of the engine that ended";

    Till next;
    EXPECT_EQ(next.client.advise().errorName(), "");
    ASSERT_EQ(next.open(device.listen()), 0);
    const QStringList receipt = next.receipt();
    ASSERT_EQ(receipt.size(), 8);
    EXPECT_EQ(receipt[IsOpen], "1");
    if (receipt[Items] == "0") {
        EXPECT_EQ(next.command(49, line), 0) << "the line in doubt did not run";
    }
    EXPECT_EQ(next.command(53, payment), 0);
    EXPECT_EQ(next.command(56), 0);
    EXPECT_EQ(device.state()->day.total(), 550) << "sold once";
}

TEST(RecoveryFromTheEngine, ACallToAnEngineThatHasGoneAndCannotBeStartedFindsNoService) {
    const PrivateBus bus(PrivateBus::Engine::NotInstalled);
    QProcess engine;
    engine.start(enginePath(), {});
    RawClient client;
    ASSERT_TRUE(eventually([&] { return client.obtain().errorName().isEmpty(); }));

    engine.kill();
    ASSERT_TRUE(engine.waitForFinished());

    EXPECT_EQ(client.call("execute_Command", {76, "", ""}).errorName(),
              "org.freedesktop.DBus.Error.ServiceUnknown");
}

TEST(RecoveryFromTheDevice, ARestartedDeviceHasLostItsReceiptAndAFrozenOneIsNotOpened) {
    PrivateBus bus;
    Till till;
    std::optional<SimulatorProgram> device(std::in_place, QStringList{});
    const quint16 port = device->port();
    ASSERT_EQ(till.open(port), 0);
    ASSERT_EQ(till.command(48, opening), 0);
    ASSERT_EQ(till.command(49, line), 0);

    device.reset();
    device.emplace(QStringList{"--port", QString::number(port)});
    EXPECT_EQ(till.command(49, line), -10);
    EXPECT_EQ(till.client.result("open_Connection"), 0);
    EXPECT_EQ(till.command(49, line), -111016);
    EXPECT_EQ(till.receipt().value(IsOpen), "0");

    ASSERT_EQ(till.command(48, opening), 0);
    device->signal(SIGSTOP);
    EXPECT_EQ(till.command(49, line), -6);
    EXPECT_EQ(till.client.get("connected_ToDevice"), false);
    EXPECT_EQ(till.client.result("open_Connection"), -6);
    device->signal(SIGCONT);
    EXPECT_EQ(till.client.result("open_Connection"), 0);
    EXPECT_EQ(till.receipt().value(IsOpen), "1") << "the frozen line is settled as any other";
}

TEST(RecoveryFromTheDevice, ADeviceKeepsItsNumbersThroughARestartSoThatACloseBeforeItShows) {
    PrivateBus bus;
    Till till;
    const QStringList keeping = {"--state", homePath("device state")};
    std::optional<SimulatorProgram> device(std::in_place, keeping);
    const QStringList restarted = keeping + QStringList{"--port", QString::number(device->port())};
    ASSERT_EQ(till.open(device->port()), 0);
    const auto restart = [&](const QStringList& arguments) {
        device->signal(SIGKILL);
        device.emplace(arguments);
        EXPECT_EQ(till.command(76), -10);
        EXPECT_EQ(till.client.result("open_Connection"), 0);
        return till.receipt();
    };

    ASSERT_EQ(till.command(48, opening), 0);
    ASSERT_EQ(till.command(49, line), 0);
    ASSERT_EQ(till.command(53, payment), 0);
    const QStringList open = till.receipt();
    ASSERT_EQ(till.command(56), 0);
    const QStringList closed = restart(restarted);
    ASSERT_EQ(closed.size(), 8);
    EXPECT_EQ(closed[IsOpen], "0");
    EXPECT_EQ(closed[Number].toInt(), open[Number].toInt() + 1);
    EXPECT_EQ(closed[FMNumber].toInt(), open[FMNumber].toInt() + 1);

    ASSERT_EQ(till.command(48, opening), 0);
    ASSERT_EQ(till.command(49, line), 0);
    EXPECT_EQ(restart(restarted), closed) << "the receipt that the restart lost leaves the numbers";

    EXPECT_EQ(restart(restarted.mid(2)).value(Number), "1") << "without its state the device starts anew";
}

} // namespace
} // namespace vexo::test
