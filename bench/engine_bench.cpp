// The engine as a process: what a command costs over the bus, and what the engine takes of the computer.
#include "bench/figure.h"
#include "bench/measuring.h"
#include "bench/sale.h"
#include "tests/rig/rig.h"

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

} // namespace
} // namespace vexo::bench
