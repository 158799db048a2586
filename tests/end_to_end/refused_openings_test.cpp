// Objects of the engine that open a held device by its other links are refused, and their frames, which reach
// the device between the holder's, neither run a command twice nor lend an answer to another object.
#include "common/error_codes.h"
#include "device/frame.h"
#include "tests/end_to_end/raw_client.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QSet>
#include <QTcpServer>

#include <list>
#include <optional>

namespace vexo::test {
namespace {

const QString openReceipt = "1\t7362\t1\t";

QString saleOf(int number) {
    return QString("Sale %1\t1\t1.00\t1.000\t\t\t0\tbuc\t").arg(number);
}

bool hasIPv6Loopback() {
    QTcpServer server;
    return server.listen(QHostAddress::LocalHostIPv6);
}

/// Objects that open the device over and over while a call of the holder is under way: by its serial port,
/// COM 1, and by ::1 where the machine has it, which the holder does not use.
class Openings {
public:
    explicit Openings(sim::Simulator& device) {
        device.linkAsComPort(1);
        clients_.emplace_back().result("set_RS232", {1, 115200});
        if (hasIPv6Loopback())
            clients_.emplace_back().result("set_TCPIP", {"::1", QVariant::fromValue(device.listen())});
    }
    ~Openings() {
        running_ = false;
        QEventLoop loop;
        while (pending_ > 0) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    Q_DISABLE_COPY_MOVE(Openings)

    /// The reply to `call`, for which the openings go on.
    QDBusMessage during(const QDBusPendingCall& call) {
        running_ = true;
        for (RawClient& client : clients_) {
            if (!busy_.contains(&client))
                open(client);
        }
        QDBusPendingCallWatcher watcher(call);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        if (!watcher.isFinished())
            loop.exec();
        running_ = false;
        return call.reply();
    }

    int refused = 0;
    /// Openings answered 0: each passed the held device for another.
    int admitted = 0;

private:
    void open(RawClient& client) {
        busy_.insert(&client);
        await(client.send("open_Connection"), [this, &client](const QDBusMessage& reply) {
            const int code = reply.arguments().value(0).toInt();
            ++(code == err::none ? admitted : refused);
            if (code == err::none)
                await(client.send("close_Connection"),
                      [this, &client](const QDBusMessage&) { goOn(client); });
            else
                goOn(client);
        });
    }
    void goOn(RawClient& client) {
        busy_.remove(&client);
        if (running_)
            open(client);
    }
    void await(const QDBusPendingCall& call, const std::function<void(const QDBusMessage&)>& then) {
        ++pending_;
        auto* watcher = new QDBusPendingCallWatcher(call);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, watcher, then] {
            watcher->deleteLater();
            --pending_;
            then(watcher->reply());
        });
    }

    std::list<RawClient> clients_;
    QSet<RawClient*> busy_;
    bool running_ = false;
    int pending_ = 0;
};

struct RefusedOpenings : testing::Test, Rig {
    /// The holder, over TCP on 127.0.0.1.
    RawClient holder;

    void holdTheDevice() {
        ASSERT_EQ(holder.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        ASSERT_EQ(holder.put("read_TimeOutValue", QVariant::fromValue(quint16(1000))).errorName(), "");
        ASSERT_EQ(holder.result("open_Connection"), 0);
    }
};

TEST_F(RefusedOpenings, ASaleWhoseAnswerWasLostRunsOnceWhileOtherObjectsOpenTheDevice) {
    constexpr int sales = 24;
    ASSERT_NO_FATAL_FAILURE(holdTheDevice());
    ASSERT_EQ(holder.result("execute_Command", {48, openReceipt, ""}), 0);
    Openings openings(device);

    QList<int> codes;
    for (int sale = 0; sale < sales; ++sale) {
        // The answer to every third sale goes missing once it has been executed.
        if (sale % 3 == 2)
            device.next(49).fail(sim::Fault::NoAnswer);
        const QDBusMessage reply = openings.during(holder.send("execute_Command", {49, saleOf(sale), ""}));
        codes += reply.arguments().value(0).toInt();
    }

    QHash<QString, int> printed;
    for (const sim::Sale& sale : device.state()->receipt.value().sales)
        ++printed[sale.name];
    int lost = 0;
    for (int sale = 0; sale < sales; ++sale) {
        const int times = printed.value(saleOf(sale).section('\t', 0, 0));
        EXPECT_LE(times, 1) << "sale " << sale << " answered " << codes[sale];
        if (codes[sale] == err::none)
            EXPECT_EQ(times, 1) << "sale " << sale;
        else
            ++lost;
    }
    EXPECT_LE(lost, sales / 3);
    EXPECT_EQ(openings.admitted, 0);
    EXPECT_GT(openings.refused, 0);
    std::cout << openings.refused << " openings refused; " << lost << " sales in doubt\n";
}

TEST_F(RefusedOpenings, TheHolderReadsItsOwnAnswersAndAsksForTheStatusRarelyWhileOtherObjectsOpenTheDevice) {
    constexpr int reads = 400;
    const QString serial = device.parameter("IDnumber");
    ASSERT_NO_FATAL_FAILURE(holdTheDevice());
    QHash<QString, int> framesSent;
    holder.onEvent = [&](const QDBusMessage& event) {
        if (event.member() == "OnSendCommand")
            ++framesSent[event.arguments().value(0).toString()];
        holder.reply(event.createReply(event.arguments()));
    };
    holder.advise();
    ASSERT_EQ(holder.result("set_CommunicationEvents", {true, false, false, false, false, false}), 0);
    Openings openings(device);

    int othersAnswers = 0;
    for (int read = 0; read < reads; ++read) {
        const QDBusMessage reply =
            openings.during(holder.send("execute_Command", {255, "IDnumber\t\t\t", ""}));
        othersAnswers +=
            reply.arguments().value(0).toInt() != 0 || reply.arguments().value(1) != "0\t" + serial + "\t";
    }

    EXPECT_EQ(othersAnswers, 0);
    EXPECT_EQ(openings.admitted, 0);
    EXPECT_GT(openings.refused, 0);
    EXPECT_LE(framesSent.value("74") * 100, reads) << "status requests";
    std::cout << openings.refused << " openings refused; " << framesSent.value("74") << " status requests in "
              << reads << " reads\n";
}

// The holder's sink takes its time over the events of a try whose answer was lost, and meanwhile another
// object opens the device by its serial port. The repeat would then be new to the device.
TEST_F(RefusedOpenings, ASaleIsNotRepeatedOnceAnOpeningsFrameCameBetweenItsTryAndTheRepeat) {
    ASSERT_NO_FATAL_FAILURE(holdTheDevice());
    ASSERT_EQ(holder.result("execute_Command", {48, openReceipt, ""}), 0);
    device.linkAsComPort(1);
    RawClient opener;
    ASSERT_EQ(opener.result("set_RS232", {1, 115200}), 0);
    ASSERT_EQ(opener.put("read_TimeOutValue", QVariant::fromValue(quint16(200))).errorName(), "");

    bool lineSent = false;
    std::optional<int> opening;
    holder.onEvent = [&](const QDBusMessage& event) {
        const bool ofTheTry = event.member() == "OnStatusChange" || event.member() == "OnReceiveAnswer";
        if (lineSent && ofTheTry && !opening)
            opening = opener.result("open_Connection").toInt();
        holder.reply(event.createReply(event.arguments()));
    };
    holder.advise();
    ASSERT_EQ(holder.result("set_CommunicationEvents", {true, false, true, true, false, false}), 0);
    device.next(49).fail(sim::Fault::NoAnswer);
    lineSent = true;
    const int code = holder.result("execute_Command", {49, saleOf(1), ""}).toInt();

    EXPECT_EQ(opening, err::deviceNotConnected) << "the opening's frames reached the device";
    EXPECT_EQ(device.state()->receipt.value().sales.size(), 1);
    EXPECT_EQ(code, err::timeout) << "the line is in doubt";
}

/// The sequence number of the last frame that the device got, and the one after it.
quint8 lastSequenceNumber(const sim::Simulator& device) {
    constexpr int position = 5;
    return quint8(device.frames().last().at(position));
}

quint8 numberAfter(quint8 number, int steps = 1) {
    for (; steps > 0; --steps)
        number = sequenceNumberAfter(number, TPacketFormat::protocol_Type2);
    return number;
}

// The holder reads the serial number just after the opening's reading of the device's information, under the
// number that the opening would send its reading of the fiscal-memory number under, were it to number its
// frames as it does on a device of its own.
TEST_F(RefusedOpenings, AnOpeningTellsAHeldDeviceApartByItsOwnAnswersAndTheHolderGetsItsOwn) {
    const QString serial = device.parameter("IDnumber");
    const QString readSerial = "IDnumber\t\t\t";
    ASSERT_NO_FATAL_FAILURE(holdTheDevice());
    sim::Simulator itsOwn;
    device.linkAsComPort(1);

    // How many frames a refused opening sends, the reading of the fiscal-memory number last.
    ASSERT_EQ(engine.set_RS232(1, 115200), 0);
    device.clearRecords();
    ASSERT_EQ(engine.open_Connection(), err::deviceNotConnected);
    const qsizetype reads = device.frames().size();
    ASSERT_EQ(device.commands().value(reads - 1), 255);

    ASSERT_EQ(holder.result("execute_Command", {255, readSerial, ""}), 0);
    const quint8 holdersNext = numberAfter(lastSequenceNumber(device));
    ASSERT_EQ(engine.set_TCPIP("127.0.0.1", itsOwn.listen()), 0);
    ASSERT_EQ(engine.open_Connection(), 0);
    QString answer;
    for (int tries = 0; numberAfter(numberAfter(lastSequenceNumber(itsOwn)), int(reads) - 1) != holdersNext;
         ++tries) {
        ASSERT_LT(tries, 300);
        ASSERT_EQ(engine.execute_Command(74, "", answer), 0);
    }
    ASSERT_EQ(engine.close_Connection(), 0);

    QString holdersAnswer;
    engine.OnReceiveAnswer = [&](const QString& command, auto&&...) {
        if (command == "90" && holdersAnswer.isEmpty())
            holdersAnswer = replyTo(holder.send("execute_Command", {255, readSerial, ""}))
                                .arguments()
                                .value(1)
                                .toString();
    };
    ASSERT_EQ(engine.set_RS232(1, 115200), 0);
    EXPECT_EQ(engine.open_Connection(), err::deviceNotConnected);
    EXPECT_EQ(holdersAnswer, "0\t" + serial + "\t");
    EXPECT_EQ(device.texts(255).count(readSerial), 2);
}

} // namespace
} // namespace vexo::test
