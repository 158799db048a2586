// How scripts and the transaction queue grow. The object is called directly, since the bus would cost more
// than a queue's member and hide its growth.
#include "bench/figure.h"
#include "bench/measuring.h"
#include "platform/automation/host.h"
#include "server/cfd_vexo.h"
#include "tests/simulator/simulator.h"

#include <QRandomGenerator>

namespace vexo::bench {
namespace {

class HostWithoutClients : public automation::Host {
    void acceptSeveralSinks() override {}
    void register_ActiveObject() override {}
    void revokeActiveObject() override {}
    void afterOutermostMember(std::function<void()> action) override { action(); }
    bool hasSinks() const override { return false; }
    void deliver(const QString&, const QVariantList&) override {}
};

/// Every five rows bring a variable and a label of their own, so that looking them up has to keep pace.
QString scriptOf(int rows) {
    QString script;
    for (int block = 0; block < rows / 5; ++block)
        script += QString("var:integer:count%1:0\r\n"
                          "inc:var:count%1:1\r\n"
                          "if:count%1:>=:count0:break:end%1\r\n"
                          "set:var:count%1:not a number\r\n"
                          ":end%1\r\n")
                      .arg(block);
    return script;
}

void scriptGrowth(benchmark::State& state) {
    sim::Simulator device;
    HostWithoutClients host;
    TCFD_VEXO object(host);
    requireSuccess(object.set_TCPIP("127.0.0.1", device.listen()));
    requireSuccess(object.open_Connection());
    const auto run = [&](const QString& script) { requireSuccess(object.execute_Script_V1({}, script)); };

    const QString shortScript = scriptOf(10'000);
    const QString longScript = scriptOf(100'000);
    Samples small;
    Samples large;
    while (state.KeepRunning()) {
        // Unmeasured, so that the short script does not pay for tidying up after the long one.
        run(shortScript);
        small.time([&] { run(shortScript); });
        large.time([&] { run(longScript); });
    }
    report(state, {.name = "Script of 100,000 rows",
                   .value = large.median(),
                   .baselineName = "10,000 rows",
                   .baseline = small.median(),
                   .target = linearGrowth});
}
BENCHMARK(scriptGrowth)->Iterations(9);

/// Works on transactions picked at random, and keeps its length.
class Queue {
public:
    explicit Queue(int length) : headers_(length) {
        for (QString& header : headers_)
            add(header);
    }

    void readValue() {
        QString value;
        requireSuccess(object_.tq_Get_HeaderItem_Value(pick(), "SCRIPTCOUNT", value));
    }

    void replaceTransaction() {
        QString& header = pick();
        requireSuccess(object_.tq_Delete_TrByHeader(header));
        add(header);
    }

private:
    QString& pick() { return headers_[random_.bounded(headers_.size())]; }

    void add(QString& header) {
        QString item;
        requireSuccess(object_.tq_Add_Transaction(header));
        requireSuccess(object_.tq_Add_TrScriptItem(header, item));
        requireSuccess(object_.tq_Set_TrScriptItem(header, item, "INPUT", "46"));
    }

    HostWithoutClients host_;
    TCFD_VEXO object_{host_};
    QStringList headers_;
    QRandomGenerator random_;
};

void queueGrowth(benchmark::State& state, void (Queue::*work)(), const char* name) {
    constexpr int runsPerRound = 20;
    Queue shortQueue(100);
    Queue longQueue(10'000);
    Samples small;
    Samples large;
    while (state.KeepRunning()) {
        small.time([&] { (shortQueue.*work)(); }, runsPerRound);
        large.time([&] { (longQueue.*work)(); }, runsPerRound);
    }
    report(state, {.name = name,
                   .value = large.median(),
                   .baselineName = "queue of 100",
                   .baseline = small.median(),
                   .target = atMostTimes(3)});
}
BENCHMARK_CAPTURE(queueGrowth, read, &Queue::readValue, "Queue of 10,000: read a value")->Iterations(500);
BENCHMARK_CAPTURE(queueGrowth, replace, &Queue::replaceTransaction,
                  "Queue of 10,000: delete, add and fill one")
    ->Iterations(500);

} // namespace
} // namespace vexo::bench
