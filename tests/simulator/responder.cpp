#include "tests/simulator/responder.h"

#include "platform/code_page.h"
#include "tests/simulator/commands/dispatch.h"

namespace vexo::sim {
namespace {

/// Every rule counts the request, so that each of several `after` means what it says.
template <typename Rules>
auto effectFor(Rules& rules, const Request& request) {
    std::optional<decltype(rules.front().effect)> effect;
    for (auto& rule : rules) {
        if ((!effect || rule.trigger.skip > 0) && rule.trigger.fires(request))
            effect = rule.effect;
    }
    return effect;
}

bool preventsExecution(std::optional<Fault> fault) {
    return fault == Fault::Rejected || fault == Fault::Unheard || fault == Fault::HangUpBefore;
}

} // namespace

Response Responder::respond(const RequestFrame& frame) {
    const std::lock_guard lock(mutex);
    if (recording)
        frames += frame.bytes;
    if (!frame.sound)
        return {.delivery = {.fault = Fault::Rejected}};

    const Request request{frame.command, decodeText(frame.data)};
    Delivery delivery = deliveryFor(request);
    if (preventsExecution(delivery.fault))
        return {.delivery = std::move(delivery)};

    // The other link's frame is a repeat itself where the number is that of the last frame.
    if (delivery.fault == Fault::WrongCommand && (!last_ || last_->sequence != frame.sequence))
        last_ = AnswerFrame{.sequence = frame.sequence, .command = frame.command ^ 1};
    if (!last_ || last_->sequence != frame.sequence)
        last_ = execute(request, frame.sequence);
    return {*last_, std::move(delivery), baudRate};
}

Delivery Responder::deliveryFor(const Request& request) {
    if (auto delivery = effectFor(deliveryRules_, request))
        return *delivery;
    if (!randomFaults_ || randomFaults_->faults.isEmpty() ||
        !std::bernoulli_distribution(randomFaults_->rate)(random_))
        return {};
    return {.fault = randomFaults_->faults.at(qsizetype(random_() % randomFaults_->faults.size()))};
}

AnswerFrame Responder::execute(const Request& request, quint8 sequence) {
    if (recording)
        requests += request;
    const Outcome outcome =
        dispatch(state, request, format_, effectFor(answerRules_, request).value_or(nullptr));
    if (onExecuted)
        onExecuted(state);
    return {sequence, request.command, encodeText(outcome.text), outcome.status};
}

void Responder::addRule(Trigger trigger, Handler handler) {
    const std::lock_guard lock(mutex);
    answerRules_.push_front({std::move(trigger), std::move(handler)});
}

void Responder::addRule(Trigger trigger, Delivery delivery) {
    const std::lock_guard lock(mutex);
    deliveryRules_.push_front({std::move(trigger), std::move(delivery)});
}

void Responder::setRandomFaults(const RandomFaults& faults) {
    const std::lock_guard lock(mutex);
    randomFaults_ = faults;
    random_.seed(faults.seed);
}

void Responder::clearRules() {
    const std::lock_guard lock(mutex);
    answerRules_.clear();
    deliveryRules_.clear();
    randomFaults_.reset();
}

} // namespace vexo::sim
