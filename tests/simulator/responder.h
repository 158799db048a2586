// The simulated device behind its connections: decides what becomes of each frame, executes it at most
// once and keeps the records.
#pragma once

#include "tests/simulator/link/arrivals.h"
#include "tests/simulator/rules.h"
#include "tests/simulator/state/device_state.h"

#include <functional>
#include <list>
#include <mutex>
#include <random>

namespace vexo::sim {

struct Response {
    AnswerFrame answer;
    Delivery delivery;
    int baudRate = 0;
};

class Responder {
public:
    Responder(const Model& model, FrameFormat format) : state(model), format_(format) {}

    FrameFormat format() const { return format_; }

    Response respond(const RequestFrame& frame);

    void addRule(Trigger trigger, Handler handler);
    void addRule(Trigger trigger, Delivery delivery);
    void setRandomFaults(const RandomFaults& faults);
    void clearRules();

    Arrivals arrivals;
    /// Guards the members below it. Recursive, so that a handler may call the simulator.
    std::recursive_mutex mutex;
    DeviceState state;
    int baudRate = 0;
    bool recording = true;
    QList<Request> requests;
    QList<QByteArray> frames;
    /// See `Simulator::setOnExecuted`.
    std::function<void(const DeviceState&)> onExecuted;

private:
    template <typename Effect>
    struct Rule {
        Trigger trigger;
        Effect effect;
    };

    Delivery deliveryFor(const Request& request);
    AnswerFrame execute(const Request& request, quint8 sequence);

    FrameFormat format_;
    std::list<Rule<Handler>> answerRules_;
    std::list<Rule<Delivery>> deliveryRules_;
    std::optional<RandomFaults> randomFaults_;
    std::mt19937 random_;
    /// The answer to the last frame executed, over whichever connection it came. A device goes by the
    /// sequence number alone: a frame that carries the same one gets this answer again, whatever it asks.
    std::optional<AnswerFrame> last_;
};

} // namespace vexo::sim
