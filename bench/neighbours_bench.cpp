// One device's commands beside other objects of the same engine: objects that wait for devices that don't
// answer, and objects that open a held device by its other links while its answers get lost.
#include "bench/figure.h"
#include "bench/measuring.h"
#include "platform/port_names.h"
#include "tests/end_to_end/raw_client.h"
#include "tests/end_to_end/simulator_program.h"
#include "tests/rig/rig.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <csignal>
#include <fcntl.h>
#include <list>
#include <optional>
#include <unistd.h>

namespace vexo::bench {
namespace {

using namespace std::chrono_literals;

/// An object that waits for its device as the interface page tells a program to: it calls open_Connection
/// until it is let in, then reads the device's information until that fails, and opens again once
/// `connected_ToDevice` is false.
class Retrier {
public:
    Retrier(const QString& setter, const QVariantList& link) {
        const QDBusMessage set = client_.call(setter, link);
        require(set.type() == QDBusMessage::ReplyMessage && set.arguments().value(0).toInt() == 0,
                "the link is set");
        open();
    }
    ~Retrier() {
        running_ = false;
        while (pending_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Q_DISABLE_COPY_MOVE(Retrier)

    int admitted = 0;
    int refused = 0;

private:
    static int codeOf(const QDBusMessage& reply) { return reply.arguments().value(0).toInt(); }

    void open() {
        await(client_.send("open_Connection"), [this](const QDBusMessage& reply) {
            ++(codeOf(reply) == 0 ? admitted : refused);
            codeOf(reply) == 0 ? read() : open();
        });
    }
    void read() {
        await(client_.send("execute_Command", {90, "1\t", ""}),
              [this](const QDBusMessage& reply) { codeOf(reply) == 0 ? read() : probe(); });
    }
    void probe() {
        await(client_.send("Get", {test::membersInterface, "connected_ToDevice"}, test::propertiesInterface),
              [this](const QDBusMessage& reply) {
                  reply.arguments().value(0).value<QDBusVariant>().variant().toBool() ? read() : open();
              });
    }
    void await(const QDBusPendingCall& call, const std::function<void(const QDBusMessage&)>& then) {
        pending_ = true;
        auto* watcher = new QDBusPendingCallWatcher(call);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, watcher, then] {
            watcher->deleteLater();
            pending_ = false;
            if (running_)
                then(watcher->reply());
        });
    }

    test::RawClient client_;
    bool running_ = true;
    bool pending_ = false;
};

/// A serial port where nothing answers, as a printer switched off behind a USB adapter: a pseudo-terminal
/// that nobody reads, linked as COM `number`.
class SilentSerialPort {
public:
    explicit SilentSerialPort(int number)
        : master_(::posix_openpt(O_RDWR | O_NOCTTY)),
          link_(portLinksFolder() + "/COM" + QString::number(number)) {
        require(master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0, "a pseudo-terminal");
        QDir().mkpath(portLinksFolder());
        require(QFile::link(QString::fromLocal8Bit(::ptsname(master_)), link_), "the port's link");
    }
    ~SilentSerialPort() {
        QFile::remove(link_);
        ::close(master_);
    }
    Q_DISABLE_COPY_MOVE(SilentSerialPort)

private:
    int master_;
    QString link_;
};

/// How fast one object reads command 90 from its own device.
struct Pace {
    int commands = 0;
    double seconds = 0;
    double longest = 0;

    double perSecond() const { return commands / seconds; }
};

void readFor(test::Rig& reader, std::chrono::milliseconds window, Pace& pace) {
    QElapsedTimer all;
    all.start();
    QString answer;
    while (all.elapsed() < window.count()) {
        QElapsedTimer one;
        one.start();
        requireSuccess(reader.engine.execute_Command(90, "1\t", answer));
        pace.longest = std::max(pace.longest, double(one.nsecsElapsed()) / 1e9);
        ++pace.commands;
    }
    pace.seconds += double(all.nsecsElapsed()) / 1e9;
}

/// The reader alone, then beside what `neighbours` starts for as long, in turns, so that a change in what
/// else the machine does weighs on both.
template <typename Neighbours>
void besideNeighbours(benchmark::State& state, const QString& name, std::chrono::seconds window,
                      Neighbours&& neighbours) {
    constexpr int rounds = 2;
    test::Rig reader;
    reader.connectOverTcp();
    Pace alone;
    Pace beside;
    while (state.KeepRunning()) {
        for (int round = 0; round < rounds; ++round) {
            readFor(reader, window, alone);
            const auto started = neighbours();
            readFor(reader, window, beside);
        }
    }
    report(state, {.name = "Commands " + name,
                   .value = beside.perSecond(),
                   .baselineName = "alone",
                   .baseline = alone.perSecond(),
                   .unit = Unit::PerSecond,
                   .target = atLeastTimes(0.9)});
    report(state, {.name = "The longest command " + name,
                   .value = beside.longest,
                   .baselineName = "alone",
                   .baseline = alone.longest,
                   .target = atMost(0.5)});
}

void besideSilentPorts(benchmark::State& state) {
    QTcpServer silentAddress;
    require(silentAddress.listen(QHostAddress::LocalHost), "a listening socket");
    besideNeighbours(state, "beside two silent ports", 15s, [&] {
        auto serial = std::make_unique<SilentSerialPort>(7);
        auto retriers = std::make_unique<std::list<Retrier>>();
        retriers->emplace_back("set_RS232", QVariantList{7, 115200});
        retriers->emplace_back("set_TCPIP",
                               QVariantList{"127.0.0.1", QVariant::fromValue(silentAddress.serverPort())});
        return std::make_pair(std::move(retriers), std::move(serial));
    });
}
BENCHMARK(besideSilentPorts)->Iterations(1);

/// A device's program that has opened it, and goes on as the device freezes.
class FrozenDevice {
public:
    explicit FrozenDevice(test::SimulatorProgram& device)
        : device_(device),
          program_("set_TCPIP", QVariantList{"127.0.0.1", QVariant::fromValue(device.port())}) {
        while (program_.admitted == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        device_.signal(SIGSTOP);
    }
    ~FrozenDevice() { device_.signal(SIGCONT); }
    Q_DISABLE_COPY_MOVE(FrozenDevice)

private:
    test::SimulatorProgram& device_;
    Retrier program_;
};

void besideAFrozenDevice(benchmark::State& state) {
    test::SimulatorProgram device({"--serial", "FROZEN1", "--fiscal-memory", "7777777777"});
    // Its program finds its last command in doubt, its connection gone, and opens it again.
    besideNeighbours(state, "beside a frozen device", 30s,
                     [&] { return std::make_unique<FrozenDevice>(device); });
}
BENCHMARK(besideAFrozenDevice)->Iterations(1);

// A holder sells for a minute while objects open its device by its serial port and both its addresses, and
// the answer to every third line is lost once the line has been printed.
void salesWhileOthersOpenTheDevice(benchmark::State& state) {
    constexpr auto window = 60s;
    test::Rig holder;
    holder.connectOverTcp();
    holder.engine.put_read_TimeOutValue(1000);
    requireSuccess(holder.command(48, "1\t7362\t1\t"));
    holder.device.linkAsComPort(1);
    std::list<Retrier> openers;
    openers.emplace_back("set_RS232", QVariantList{1, 115200});
    openers.emplace_back("set_TCPIP", QVariantList{"127.0.0.1", QVariant::fromValue(holder.device.listen())});
    if (QTcpServer server; server.listen(QHostAddress::LocalHostIPv6))
        openers.emplace_back("set_TCPIP", QVariantList{"::1", QVariant::fromValue(holder.device.listen())});

    QList<int> codes;
    int answersLost = 0;
    while (state.KeepRunning()) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < std::chrono::milliseconds(window).count()) {
            if (codes.size() % 3 == 2) {
                holder.device.next(49).fail(sim::Fault::NoAnswer);
                ++answersLost;
            }
            codes += holder.command(49, QString("Line %1\t1\t1.00\t1.000\t\t\t0\tbuc\t").arg(codes.size()));
        }
    }
    QHash<QString, int> printed;
    for (const sim::Sale& sale : holder.device.state()->receipt.value().sales)
        ++printed[sale.name];
    int twice = 0;
    int unprinted = 0;
    int inDoubt = 0;
    for (qsizetype line = 0; line < codes.size(); ++line) {
        const int times = printed.value(QString("Line %1").arg(line));
        twice += times > 1;
        unprinted += codes[line] == 0 && times == 0;
        inDoubt += codes[line] != 0;
    }
    int admitted = 0;
    for (const Retrier& opener : openers)
        admitted += opener.admitted;
    require(admitted == 0, "no opener is let in to the held device");
    const auto lines = double(codes.size());
    report(state, {.name = "Lines printed twice, others opening",
                   .value = double(twice),
                   .baselineName = "lines sold",
                   .baseline = lines,
                   .unit = Unit::Count,
                   .target = atMost(0)});
    report(state, {.name = "Lines answered 0, not printed",
                   .value = double(unprinted),
                   .baselineName = "lines sold",
                   .baseline = lines,
                   .unit = Unit::Count,
                   .target = atMost(0)});
    report(state, {.name = "Lines in doubt, others opening",
                   .value = double(inDoubt),
                   .baselineName = "answers lost",
                   .baseline = double(answersLost),
                   .unit = Unit::Count,
                   .target = atMostTimes(0.05)});
}
BENCHMARK(salesWhileOthersOpenTheDevice)->Iterations(1);

} // namespace
} // namespace vexo::bench
