// The engine as a process: what a command costs over the bus, and what the engine takes of the computer.
#include "bench/figure.h"
#include "bench/measuring.h"
#include "bench/sale.h"
#include "platform/automation/bus.h"
#include "platform/folders.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QDBusObjectPath>
#include <QTest>

namespace vexo::bench {
namespace {

enum class Sink { None, Connected };

/// A client of an engine that has yet to be connected to the device, which accepts any number of sales.
struct Till : test::Rig {
    explicit Till(Sink sink) {
        engine.receivesEvents = sink == Sink::Connected;
        engine.OnSendCommand = engine.OnReceiveAnswer = [this](auto&&...) { ++events; };
        engine.OnStatusChange = [this] { ++events; };
        switchEvents(true);
        device.setRecording(false);
        device.every(sale::command).answer(sale::answer);
    }

    void switchEvents(bool on) { requireSuccess(engine.set_CommunicationEvents(on, on, on, on, on, false)); }

    void sell(int times = 1) {
        for (int sold = 0; sold < times; ++sold)
            requireSuccess(command(sale::command, sale::request));
    }

    int events = 0;
};

// One call to a sample: of several, the longer kind would be interrupted more often.
void executeCommand(benchmark::State& state, Sink sink, const char* name, double limit) {
    Till till(sink);
    till.connectOverTcp();
    Samples read;
    Samples executed;
    while (state.KeepRunning()) {
        read.time([&] { till.engine.lastError_Code(); });
        till.events = 0;
        executed.time([&] { till.sell(); });
        require(till.events == (sink == Sink::Connected ? 3 : 0), "three events a command");
    }
    report(state, {.name = name,
                   .value = executed.median(),
                   .baselineName = "property read",
                   .baseline = read.median(),
                   .target = atMostTimes(limit)});
}
BENCHMARK_CAPTURE(executeCommand, noSink, Sink::None, "execute_Command, no sink", 1.5)->Iterations(5000);
BENCHMARK_CAPTURE(executeCommand, allEvents, Sink::Connected, "execute_Command, a sink and all events", 5)
    ->Iterations(5000);

void engineAtRest(benchmark::State& state) {
    constexpr int watchedMs = 3000;
    Till till(Sink::Connected);
    const Process engine(till.bus.enginePid());
    const double unconnected = engine.residentBytes();
    till.connectOverTcp();
    till.sell();
    report(state, {.name = "Engine resident, one connected object",
                   .value = engine.residentBytes(),
                   .baselineName = "before connecting",
                   .baseline = unconnected,
                   .unit = Unit::Bytes,
                   .target = atMost(40e6)});

    // The last call has to be tidied away first.
    QTest::qWait(500);
    const double before = engine.cpuSeconds();
    Samples watched;
    while (state.KeepRunning())
        watched.time([] { QTest::qWait(watchedMs); });
    report(state, {.name = "Engine CPU time while idle",
                   .value = engine.cpuSeconds() - before,
                   .baselineName = "time watched",
                   .baseline = watched.median(),
                   .target = atMost(0)});
}
BENCHMARK(engineAtRest)->Iterations(1);

// A hundredth of the memory allows for the heap's own moods. It is less than the smallest block would come to
// if only the commands with events lost one each.
void engineMemoryGrowth(benchmark::State& state) {
    const OneProcessor pinned;
    Till till(Sink::Connected);
    till.connectOverTcp();
    const auto sellAThousand = [&] {
        till.switchEvents(true);
        till.sell(100);
        till.switchEvents(false);
        till.sell(900);
    };

    sellAThousand();
    const Process engine(till.bus.enginePid());
    const double before = engine.residentBytes();
    while (state.KeepRunning())
        sellAThousand();
    report(state, {.name = "Engine resident, 100,000 commands later",
                   .value = engine.residentBytes(),
                   .baselineName = "after the first 1,000",
                   .baseline = before,
                   .unit = Unit::Bytes,
                   .target = atMostTimes(1.01)});
}
BENCHMARK(engineMemoryGrowth)->Iterations(100);

/// A short-lived client of a shared object, such as a shop's price checker: it attaches, lets go, and leaves
/// the bus.
void visitSharedObject() {
    using namespace automation;
    const QDBusConnection bus = openSessionBus();
    const QDBusMessage attached = bus.call(
        QDBusMessage::createMethodCall(serviceName, factoryPath, factoryInterface, "GetActiveObject"));
    require(attached.type() == QDBusMessage::ReplyMessage, "GetActiveObject gives the shared object");
    const QString object = attached.arguments().value(0).value<QDBusObjectPath>().path();
    const QDBusMessage released =
        bus.call(QDBusMessage::createMethodCall(serviceName, object, objectInterface, "Release"));
    require(released.type() == QDBusMessage::ReplyMessage, "Release succeeds");
}

void sharedObjectVisits(benchmark::State& state) {
    constexpr int warmUp = 1000;
    constexpr int sampled = 100;
    constexpr int visits = 2500;
    const OneProcessor pinned;
    test::putFile(dataFolder() + "/VEXO/Settings/settings.ini",
                  "[vexo_COMServer]\r\nRegisterActiveObject_OnStart=1\r\n");
    test::Rig owner;
    owner.engine.Connect();
    for (int visit = 0; visit < warmUp; ++visit)
        visitSharedObject();
    const Process engine(owner.bus.enginePid());
    const double before = engine.residentBytes();
    Samples first;
    Samples last;
    while (state.KeepRunning()) {
        for (int visit = 0; visit < visits; ++visit) {
            if (visit < sampled)
                first.time(visitSharedObject);
            else if (visit >= visits - sampled)
                last.time(visitSharedObject);
            else
                visitSharedObject();
        }
    }
    report(state, {.name = "Engine growth, 2,500 shared-object visits",
                   .value = engine.residentBytes() - before,
                   .baselineName = "resident after 1,000",
                   .baseline = before,
                   .unit = Unit::Bytes,
                   .target = atMost(1.5e6)});
    report(state, {.name = "A visit to a shared object, the last",
                   .value = last.median(),
                   .baselineName = "the first after 1,000",
                   .baseline = first.median(),
                   .target = atMostTimes(1.3)});
}
BENCHMARK(sharedObjectVisits)->Iterations(1);

} // namespace
} // namespace vexo::bench
