// An automation object without a bus: its host records the events, and a simulated device answers it.
#pragma once

#include "platform/automation/host.h"
#include "server/cfd_vexo.h"
#include "tests/simulator/simulator.h"
#include "tests/support/testing.h"

#include <QHash>

#include <memory>
#include <vector>

namespace vexo::test {

class RecordingHost : public automation::Host {
public:
    struct Event {
        QString name;
        QStringList arguments;
    };

    QList<Event> events;
    /// What a sink does inside the event of that name.
    QHash<QString, std::function<void()>> sinks;
    bool takesSeveralSinks = false;
    bool registered = false;

    QStringList names() const;
    /// The arguments of each firing of the event, joined by "|".
    QStringList fired(const QString& event) const;
    /// Runs `action` inside the next firing of the event, and only that one.
    void once(const QString& event, const std::function<void()>& action);
    /// Does what the engine does when the outermost member has returned.
    void endOutermostMember();

    void acceptSeveralSinks() override { takesSeveralSinks = true; }
    void register_ActiveObject() override { registered = true; }
    void revokeActiveObject() override { registered = false; }
    void afterOutermostMember(std::function<void()> action) override {
        deferred_.push_back(std::move(action));
    }

    bool hasSinks() const override { return true; }
    void deliver(const QString& event, const QVariantList& arguments) override;

private:
    std::vector<std::function<void()>> deferred_;
};

class ObjectTest : public testing::Test {
protected:
    /// Connects over TCP, and forgets the events and requests that this took.
    void connect();
    /// Points the object at the device's TCP port, with a time limit that a loaded machine won't reach.
    void chooseTcp();
    /// Ends the object and creates a new one.
    void restart();
    /// Runs a command whose answer is of no interest.
    int execute(int command, const QString& input = {});

    sim::Simulator device;
    RecordingHost host;
    std::unique_ptr<TCFD_VEXO> object = std::make_unique<TCFD_VEXO>(host);
};

} // namespace vexo::test
