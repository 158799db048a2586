#include "tests/simulator/rules.h"

#include "tests/simulator/commands/refusal.h"
#include "tests/simulator/responder.h"

namespace vexo::sim {

void Hold::release() {
    if (gate_)
        gate_->open = true;
}

bool Trigger::fires(const Request& request) {
    if (times == 0 || (command != anyCommand && command != request.command) ||
        !(text.isEmpty() || request.text.contains(text)))
        return false;
    if (skip > 0) {
        --skip;
        return false;
    }
    if (times)
        --*times;
    return true;
}

RuleBuilder RuleBuilder::containing(const QString& text) const {
    RuleBuilder narrowed = *this;
    narrowed.trigger_.text = text;
    return narrowed;
}

RuleBuilder RuleBuilder::after(int count) const {
    RuleBuilder narrowed = *this;
    narrowed.trigger_.skip = count;
    return narrowed;
}

RuleBuilder RuleBuilder::times(int count) const {
    RuleBuilder narrowed = *this;
    narrowed.trigger_.times = count;
    return narrowed;
}

void RuleBuilder::refuse(int code) const {
    answer([code](const Request&, DeviceState&) -> std::optional<QString> { throw Refusal{code}; });
}

void RuleBuilder::answer(const QString& text) const {
    answer([text](const Request&, DeviceState&) { return text; });
}

void RuleBuilder::answer(Handler handler) const {
    responder_.addRule(trigger_, std::move(handler));
}

void RuleBuilder::fail(Fault fault) const {
    responder_.addRule(trigger_, Delivery{.fault = fault});
}

void RuleBuilder::late(std::chrono::milliseconds delay) const {
    responder_.addRule(trigger_, Delivery{.delay = delay});
}

void RuleBuilder::busy(int waitBytes) const {
    responder_.addRule(trigger_, Delivery{.waitBytes = waitBytes});
}

void RuleBuilder::send(const QByteArray& bytes) const {
    responder_.addRule(trigger_, Delivery{.replacement = bytes});
}

Hold RuleBuilder::hold() const {
    return holdBack(false);
}

Hold RuleBuilder::holdSilently() const {
    return holdBack(true);
}

Hold RuleBuilder::holdBack(bool silent) const {
    const auto gate = std::make_shared<Gate>();
    responder_.addRule(trigger_, Delivery{.gate = gate, .silentGate = silent});
    return Hold(gate);
}

} // namespace vexo::sim
