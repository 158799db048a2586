// Each object is served on a thread of its own, so that no client waits for another client's device, and a
// device is open to one object at a time.
#include "common/error_codes.h"
#include "device/frame.h"
#include "platform/automation/bus.h"
#include "tests/end_to_end/another_link.h"
#include "tests/end_to_end/either_link.h"
#include "tests/end_to_end/raw_client.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>

#include <gmock/gmock.h>

#include <csignal>

namespace vexo::test {
namespace {

/// A control group of the test's own that limits the tasks of the process put in it. Where the system lets
/// the test make none, it is not set.
class TaskLimit {
public:
    explicit TaskLimit(qint64 pid) {
        // The hierarchy of one controller per folder, or the unified one.
        for (const QString& parent : {QString("/sys/fs/cgroup/pids"), QString("/sys/fs/cgroup")}) {
            const QString folder = parent + QString("/vexo-test-%1").arg(QCoreApplication::applicationPid());
            if (!QDir().mkdir(folder))
                continue;
            if (QFile::exists(folder + "/pids.max") &&
                write(folder + "/cgroup.procs", QByteArray::number(pid))) {
                parent_ = parent;
                folder_ = folder;
                return;
            }
            QDir().rmdir(folder);
        }
    }
    ~TaskLimit() {
        if (isSet()) {
            write(parent_ + "/cgroup.procs", contentsOf(folder_ + "/cgroup.procs").trimmed());
            QDir().rmdir(folder_);
        }
    }
    Q_DISABLE_COPY_MOVE(TaskLimit)

    bool isSet() const { return !folder_.isEmpty(); }
    /// No task more than it has now.
    void freeze() const { write(folder_ + "/pids.max", contentsOf(folder_ + "/pids.current").trimmed()); }
    void lift() const { write(folder_ + "/pids.max", "max"); }

private:
    static bool write(const QString& path, const QByteArray& value) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(value) == value.size() && file.flush();
    }

    QString parent_;
    QString folder_;
};

const QString openReceipt = "1\t7362\t1\t";
const QString sale = "Milk\t1\t5.50\t1.000\t\t\t0\tbuc\t";
const std::pair<int, QString> receipt[] = {{48, openReceipt}, {49, sale}, {53, "0\t\t"}, {56, ""}};

enum class StatusFirst { No, Yes };

class BusObjects : public testing::Test, protected Rig {
protected:
    static void open(RawClient& client, sim::Simulator& device) {
        ASSERT_EQ(client.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        ASSERT_EQ(client.result("open_Connection"), 0);
        device.clearRecords();
    }

    /// A whole receipt, which the device executes once, after one status request where `status` says so.
    void sellThrough(RawClient& client, StatusFirst status = StatusFirst::No) {
        device.clearRecords();
        for (const auto& [command, input] : receipt)
            EXPECT_EQ(client.result("execute_Command", {command, input, ""}), 0) << command;
        QList<int> expected{48, 49, 53, 56};
        if (status == StatusFirst::Yes)
            expected.prepend(74);
        EXPECT_EQ(device.commands(), expected);
    }

    /// The seller holds the device over TCP/IP and has sold a receipt; another object may try it as COM 1.
    void holdAndSell(RawClient& seller) {
        device.linkAsComPort(1);
        ASSERT_EQ(seller.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        ASSERT_EQ(seller.result("open_Connection"), 0);
        sellThrough(seller);
    }

    /// The device passes to the other object once the seller has closed the connection, and back once the
    /// other object has been released.
    void handOver(RawClient& seller, RawClient& other) {
        ASSERT_EQ(seller.result("close_Connection"), 0);
        ASSERT_EQ(other.result("open_Connection"), 0);
        sellThrough(other);
        EXPECT_EQ(seller.result("open_Connection").toInt(), err::deviceNotConnected);

        ASSERT_EQ(other.release().errorName(), "");
        ASSERT_EQ(seller.result("open_Connection"), 0);
        sellThrough(seller);
    }

    /// A member that goes on until the test lets the device answer, once the device has it.
    static QDBusPendingCall sendHeld(RawClient& client, const sim::Hold& hold) {
        const QDBusPendingCall call = client.send("execute_Command", {62, "", ""});
        EXPECT_TRUE(eventually([&] { return hold.reached(); }));
        return call;
    }
};

TEST_F(BusObjects, OneObjectsLongMemberHoldsUpNoOtherObject) {
    sim::Simulator otherDevice;
    RawClient seller;
    RawClient other;
    open(seller, device);
    open(other, otherDevice);
    sim::Hold hold = otherDevice.next(62).hold();
    const QDBusPendingCall held = sendHeld(other, hold);

    const QDBusPendingCall opened = seller.send("execute_Command", {48, openReceipt, ""});
    const QDBusPendingCall sold = seller.send("execute_Command", {49, sale, ""});
    ASSERT_TRUE(eventually([&] { return sold.isFinished(); }));
    EXPECT_EQ(opened.reply().arguments().value(0), 0);
    EXPECT_EQ(sold.reply().arguments().value(0), 0);
    EXPECT_FALSE(held.isFinished());
    const QList<int> sent = device.commands();
    EXPECT_EQ(sent, (QList<int>{48, 49}));

    hold.release();
    EXPECT_EQ(replyTo(held).arguments().value(0), 0);
    EXPECT_EQ(device.commands(), sent) << "nothing of the seller's runs late";
    EXPECT_EQ(otherDevice.commands(), QList<int>{62});
}

TEST_F(BusObjects, ACallThatCouldNotStartInTimeIsRefusedThenThoughItsObjectIsStillBusyAndNeverRuns) {
    RawClient client;
    open(client, device);
    const QVariant start = client.get("zRange_StartValue");
    // Without a sink nothing interrupts the walk, and the calls that come meanwhile wait for it.
    client.put("DocumentNumber_EndValue", 9'999'999);
    const QDBusPendingCall walk = client.send("get_Documents_ByNumbersRange", {0});
    ASSERT_TRUE(eventually([&] { return !device.commands().isEmpty(); }));
    device.setRecording(false);
    const QDBusPendingCall late = client.sendPut("zRange_StartValue", start.toInt() + 1);

    ASSERT_TRUE(eventually([&] { return late.isFinished(); }));
    EXPECT_EQ(late.reply().errorName(), "org.vexo.Error.TooLate");
    EXPECT_FALSE(walk.isFinished()) << "the refusal doesn't wait for the member that holds the object";

    device.hangUp();
    EXPECT_NE(replyTo(walk).arguments().value(0), 0);
    EXPECT_EQ(client.get("zRange_StartValue"), start) << "refused, so not run; a call in time runs";
}

TEST_F(BusObjects, AnObjectForWhichNoThreadStartsIsRefusedAtOnceAndTheOthersGoOn) {
    RawClient first;
    open(first, device);
    const TaskLimit limit(bus.enginePid());
    if (!limit.isSet())
        GTEST_SKIP() << "The system lets this test limit no process's tasks.";
    limit.freeze();

    RawClient second;
    const QDBusMessage refused = second.obtain();
    EXPECT_EQ(refused.errorName(), "org.freedesktop.DBus.Error.LimitsExceeded");
    EXPECT_THAT(refused.errorMessage().toStdString(), testing::HasSubstr("no thread"));
    EXPECT_EQ(first.result("execute_Command", {48, openReceipt, ""}), 0);

    limit.lift();
    RawClient third;
    EXPECT_EQ(third.obtain().errorName(), "") << "nothing of the refused object is in the way";
    limit.freeze();
    kill(static_cast<pid_t>(bus.enginePid()), SIGTERM);
    EXPECT_TRUE(bus.engineEnds());
}

/// Two objects of one engine on one device: the point-of-sale program's, and one opened beside it.
class OneDevice : public BusObjects, public testing::WithParamInterface<Link> {
protected:
    /// The device goes by `host` over TCP and is COM 1 over a serial line.
    void choose(RawClient& client, const QString& host) {
        if (GetParam() == Link::Tcp) {
            ASSERT_EQ(client.result("set_TCPIP", {host, QVariant::fromValue(device.listen())}), 0);
        } else {
            device.linkAsComPort(1);
            ASSERT_EQ(client.result("set_RS232", {1, 115200}), 0);
        }
    }
};

TEST_P(OneDevice, IsOpenToOneObjectAtATime) {
    RawClient seller;
    RawClient other;
    choose(seller, "127.0.0.1");
    choose(other, "localhost");
    ASSERT_EQ(seller.result("open_Connection"), 0);
    device.clearRecords();
    const int connections = device.connections();

    EXPECT_EQ(other.result("open_Connection").toInt(), err::deviceNotConnected);
    EXPECT_EQ(other.get("lastError_Code").toInt(), err::deviceNotConnected);
    EXPECT_EQ(device.frames(), QList<QByteArray>{});
    sellThrough(seller);
    EXPECT_EQ(device.connections(), connections) << "the refused object did not even connect";

    handOver(seller, other);
}

/// The sequence number of the last frame that the device got, and the one after it.
quint8 lastSequenceNumber(const sim::Simulator& device) {
    constexpr int position = 5;
    return quint8(device.frames().last().at(position));
}

quint8 numberAfter(quint8 number) {
    return sequenceNumberAfter(number, TPacketFormat::protocol_Type2);
}

quint8 nextNumberOf(const sim::Simulator& device) {
    return numberAfter(lastSequenceNumber(device));
}

/// A holder has to ask for the status first only where the device last had a refused object's frame under
/// the number that the holder sends next: the device would take the holder's frame for a repeat of it.
StatusFirst statusFirstWhere(const sim::Simulator& refusedOn, quint8 holdersNext) {
    return lastSequenceNumber(refusedOn) == holdersNext ? StatusFirst::Yes : StatusFirst::No;
}

quint8 numberAfter(quint8 number, int steps) {
    for (; steps > 0; --steps)
        number = numberAfter(number);
    return number;
}

TEST_P(OneDevice, AnObjectThatOpensAgainAfterAnotherMeetsThatOnesLastAnswerAndAsksAgain) {
    RawClient seller;
    RawClient other;
    choose(seller, "127.0.0.1");
    choose(other, "127.0.0.1");
    ASSERT_EQ(seller.result("open_Connection"), 0);
    sellThrough(seller);
    const quint8 sellersNext = numberAfter(lastSequenceNumber(device));
    ASSERT_EQ(seller.result("close_Connection"), 0);

    // The other object's last frame asks for something else under the number that the seller sends next.
    ASSERT_EQ(other.result("open_Connection"), 0);
    while (numberAfter(lastSequenceNumber(device)) != sellersNext)
        ASSERT_EQ(other.result("execute_Command", {74, "", ""}), 0);
    ASSERT_EQ(other.result("execute_Command", {90, "1\t", ""}), 0);
    ASSERT_EQ(other.result("close_Connection"), 0);

    EXPECT_EQ(seller.result("open_Connection").toInt(), 0);
    sellThrough(seller);
}

TEST_P(OneDevice, ACommandThatTheDeviceTakesForARepeatOfAnotherProgramsFrameRunsOnceUnderTheNextNumber) {
    RawClient seller;
    choose(seller, "127.0.0.1");
    ASSERT_EQ(seller.result("open_Connection"), 0);
    sellThrough(seller);
    AnotherLink program(device);

    for (const auto& [command, input] : receipt) {
        ASSERT_TRUE(program.sendAheadOfTheEngine(90, "1\t"));
        EXPECT_EQ(seller.result("execute_Command", {command, input, ""}), 0) << command;
    }
    EXPECT_EQ(device.commands(), (QList<int>{48, 49, 53, 56, 90, 48, 90, 49, 90, 53, 90, 56}));
    EXPECT_EQ(device.state()->day.total(), 1100);
}

// Between the seller's two tries another program reads the device, the last time under the seller's number:
// the second try then meets that read's answer, which says nothing of the sale.
TEST_P(OneDevice, ASaleWhoseAnswerWasLostRunsOnceThoughAnotherProgramsFrameUnderItsNumberCameBetween) {
    RawClient seller;
    choose(seller, "127.0.0.1");
    ASSERT_EQ(seller.result("open_Connection"), 0);
    ASSERT_EQ(seller.result("execute_Command", {48, openReceipt, ""}), 0);
    AnotherLink program(device);

    device.next(49).fail(sim::Fault::NoAnswer);
    const QDBusPendingCall selling = seller.send("execute_Command", {49, sale, ""});
    ASSERT_TRUE(eventually([&] { return device.commands().contains(49); }));
    const quint8 sellersNumber = lastSequenceNumber(device);
    ASSERT_TRUE(program.send(90, numberAfter(sellersNumber), "1\t"));
    ASSERT_TRUE(program.send(90, sellersNumber, "1\t"));

    const int code = replyTo(selling).arguments().value(0).toInt();
    EXPECT_EQ(device.state()->receipt.value().sales.size(), 1u) << "answered " << code;
    EXPECT_THAT(code, testing::AnyOf(err::none, err::timeout));
}

INSTANTIATE_TEST_SUITE_P(Over, OneDevice, bothLinks(), testing::PrintToStringParamName());

/// Whether the machine has an IPv6 loopback, on which the simulated device then listens too.
bool hasIPv6Loopback() {
    QTcpServer server;
    return server.listen(QHostAddress::LocalHostIPv6);
}

TEST_F(BusObjects, ADeviceIsOpenToOneObjectByWhatItIsWhateverReachesIt) {
    const QString serial = "COM 1";
    const struct {
        QString seller;
        QString other;
    } cases[] = {{"127.0.0.1", "::1"}, {serial, "127.0.0.1"}, {"::1", serial}};
    const auto choose = [this, &serial](RawClient& client, const QString& way) {
        if (way == serial) {
            device.linkAsComPort(1);
            return client.result("set_RS232", {1, 115200});
        }
        return client.result("set_TCPIP", {way, QVariant::fromValue(device.listen())});
    };
    bool leftOut = false;
    for (const auto& [sellersWay, othersWay] : cases) {
        SCOPED_TRACE((sellersWay + " and " + othersWay).toStdString());
        if ((sellersWay == "::1" || othersWay == "::1") && !hasIPv6Loopback()) {
            leftOut = true;
            continue;
        }
        RawClient seller;
        RawClient other;
        ASSERT_EQ(choose(seller, sellersWay), 0);
        ASSERT_EQ(choose(other, othersWay), 0);
        ASSERT_EQ(seller.result("open_Connection"), 0);
        const quint8 sellersNext = nextNumberOf(device);
        device.clearRecords();

        EXPECT_EQ(other.result("open_Connection").toInt(), err::deviceNotConnected);
        EXPECT_EQ(other.get("lastError_Code").toInt(), err::deviceNotConnected);
        EXPECT_THAT(device.commands(), testing::Each(testing::AnyOf(74, 90, 255)))
            << "only what tells the device apart reached it";
        EXPECT_FALSE(other.get("connected_ToDevice").toBool());
        sellThrough(seller, statusFirstWhere(device, sellersNext));

        handOver(seller, other);

        device.hangUp();
        EXPECT_NE(seller.result("execute_Command", {74, "", ""}), 0);
        EXPECT_EQ(other.obtain().errorName(), "");
        ASSERT_EQ(choose(other, othersWay), 0);
        EXPECT_EQ(other.result("open_Connection"), 0) << "a lost link lets go";
    }
    if (leftOut)
        GTEST_SKIP() << "The machine has no IPv6 loopback, so the cases of ::1 were left out.";
}

/// Has `other` refused on the device, which it reaches as COM 1, after it has numbered its frames on a device
/// of its own so that, were it to go on so, the last of its reads would carry `number`.
void beRefusedNumberingTowards(quint8 number, RawClient& other, const sim::Simulator& device,
                               sim::Simulator& itsOwn) {
    const auto openItsOwn = [&] {
        ASSERT_EQ(other.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(itsOwn.listen())}), 0);
        ASSERT_EQ(other.result("open_Connection"), 0);
    };
    const auto beRefused = [&] {
        ASSERT_EQ(other.result("close_Connection"), 0);
        ASSERT_EQ(other.result("set_RS232", {1, 115200}), 0);
        ASSERT_EQ(other.result("open_Connection").toInt(), err::deviceNotConnected);
    };
    openItsOwn();
    const quint8 first = nextNumberOf(itsOwn);
    beRefused();
    int reads = 1;
    for (quint8 read = first; read != lastSequenceNumber(device) && reads < 10; read = numberAfter(read))
        ++reads;
    openItsOwn();
    while (numberAfter(nextNumberOf(itsOwn), reads - 1) != number)
        ASSERT_EQ(other.result("execute_Command", {74, "", ""}), 0);
    beRefused();
}

TEST_F(BusObjects, AnObjectRefusedAfterItsReadsReachedTheDeviceDisturbsNoneOfTheHoldersCommands) {
    RawClient seller;
    RawClient other;
    sim::Simulator otherDevice;
    holdAndSell(seller);

    const quint8 sellersNext = nextNumberOf(device);
    beRefusedNumberingTowards(sellersNext, other, device, otherDevice);
    EXPECT_NE(lastSequenceNumber(device), sellersNext)
        << "the reads miss the number that the seller sends next";
    sellThrough(seller);
}

TEST_F(BusObjects, ObjectsRefusedOverAndOverCostTheHolderNothingWhileTheirReadsMissTheNumberItSendsNext) {
    RawClient seller;
    RawClient other;
    holdAndSell(seller);
    ASSERT_EQ(other.result("set_RS232", {1, 115200}), 0);

    for (int refusal = 0; refusal < 3; ++refusal) {
        SCOPED_TRACE(refusal);
        const quint8 sellersNext = nextNumberOf(device);
        ASSERT_EQ(other.result("open_Connection").toInt(), err::deviceNotConnected);
        ASSERT_NE(lastSequenceNumber(device), sellersNext);
        sellThrough(seller);
    }
}

TEST_F(BusObjects, OfTwoObjectsThatOpenOneDeviceAtOnceTheOneThatIdentifiesItLastIsRefused) {
    RawClient seller;
    RawClient other;
    ASSERT_EQ(seller.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
    device.linkAsComPort(1);
    ASSERT_EQ(other.result("set_RS232", {1, 115200}), 0);
    // The seller's opening waits for the fiscal memory number while the other object opens.
    sim::Hold hold = device.next(255).hold();
    const QDBusPendingCall opening = seller.send("open_Connection");
    ASSERT_TRUE(eventually([&] { return hold.reached(); }));
    ASSERT_EQ(other.result("open_Connection"), 0);

    hold.release();
    EXPECT_EQ(replyTo(opening).arguments().value(0).toInt(), err::deviceNotConnected);
    // The other object's own frames came after the refused reads.
    sellThrough(other);
}

TEST_F(BusObjects,
       ARefusalWhileTheHoldersCommandIsOnItsWayWaitsForItNoLongerThanAnExchangeAndCostsTheHolderNothing) {
    RawClient seller;
    RawClient other;
    holdAndSell(seller);
    ASSERT_EQ(other.result("set_RS232", {1, 115200}), 0);

    // The device keeps the seller waiting for as long as the test likes.
    sim::Hold hold = device.next(48).hold();
    const QDBusPendingCall receiptOpening = seller.send("execute_Command", {48, openReceipt, ""});
    ASSERT_TRUE(eventually([&] { return hold.reached(); }));
    EXPECT_EQ(other.result("open_Connection").toInt(), err::deviceNotConnected);
    hold.release();
    ASSERT_EQ(replyTo(receiptOpening).arguments().value(0).toInt(), 0);

    device.clearRecords();
    EXPECT_EQ(seller.result("execute_Command", {49, sale, ""}), 0);
    EXPECT_EQ(device.commands(), QList<int>{49});
}

/// A device in its factory state reports no serial number, and may not report a fiscal memory number either.
TEST_F(BusObjects, ADeviceWithoutASerialNumberIsOpenToOneObjectByWhatElseItReports) {
    const QString issued = device.parameter("FMnumber");
    for (const QString& fiscalMemoryNumber : {issued, QString()}) {
        SCOPED_TRACE(fiscalMemoryNumber.toStdString());
        device.setParameter("IDnumber", "");
        device.setParameter("FMnumber", fiscalMemoryNumber);
        RawClient seller;
        RawClient other;
        ASSERT_EQ(seller.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        device.linkAsComPort(1);
        ASSERT_EQ(other.result("set_RS232", {1, 115200}), 0);
        ASSERT_EQ(seller.result("open_Connection"), 0);
        const quint8 sellersNext = nextNumberOf(device);

        EXPECT_EQ(other.result("open_Connection").toInt(), err::deviceNotConnected);
        EXPECT_FALSE(other.get("connected_ToDevice").toBool());
        sellThrough(seller, statusFirstWhere(device, sellersNext));
        handOver(seller, other);
    }
}

TEST_F(BusObjects, OfTheDevicesThatReportNoNumbersOneIsOpenAtATime) {
    sim::Simulator otherDevice;
    for (sim::Simulator* each : {&device, &otherDevice}) {
        each->setParameter("IDnumber", "");
        each->setParameter("FMnumber", "");
    }
    RawClient seller;
    RawClient other;
    ASSERT_EQ(seller.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
    ASSERT_EQ(other.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(otherDevice.listen())}), 0);
    ASSERT_EQ(seller.result("open_Connection"), 0);
    const quint8 sellersNext = nextNumberOf(device);

    EXPECT_EQ(other.result("open_Connection").toInt(), err::deviceNotConnected);
    // Told from the other device by nothing, this one is taken to have had the other object's reads.
    sellThrough(seller, statusFirstWhere(otherDevice, sellersNext));
    ASSERT_EQ(seller.result("close_Connection"), 0);
    EXPECT_EQ(other.result("open_Connection"), 0);
}

} // namespace
} // namespace vexo::test
