#include "front/pages/transfers/event_switches.h"

#include "client/cfd_vexo.h"

namespace vexo::front {

EventSwitches EventSwitches::of(client::TCFD_VEXO& engine) {
    return {.sendCommand = engine.active_OnSendCommand(),
            .wait = engine.active_OnWait(),
            .receiveAnswer = engine.active_OnReceiveAnswer(),
            .statusChange = engine.active_OnStatusChange(),
            .error = engine.active_OnError(),
            .first = {.init = engine.active_OnFirstProgress_Init(),
                      .loop = engine.active_OnFirstProgress_Loop(),
                      .complete = engine.active_OnFirstProgress_Complete()},
            .second = {.init = engine.active_OnSecondProgress_Init(),
                       .loop = engine.active_OnSecondProgress_Loop(),
                       .complete = engine.active_OnSecondProgress_Complete()}};
}

int EventSwitches::applyTo(client::TCFD_VEXO& engine) const {
    constexpr bool save = false;
    for (const int code :
         {engine.set_CommunicationEvents(sendCommand, wait, receiveAnswer, statusChange, error, save),
          engine.set_FirstProgressEvents(first.init, first.loop, first.complete, save),
          engine.set_SecondProgressEvents(second.init, second.loop, second.complete, save)})
        if (code != 0)
            return code;
    return 0;
}

ScopedEventSwitches::ScopedEventSwitches(client::TCFD_VEXO& engine, const EventSwitches& during)
    : engine_(engine) {
    if (!engine.isAttached())
        return;
    before_ = EventSwitches::of(engine);
    code_ = during.applyTo(engine);
}

ScopedEventSwitches::~ScopedEventSwitches() {
    try {
        if (before_ && engine_.isAttached())
            before_->applyTo(engine_);
    } catch (const client::CallError&) {
        // An engine that is gone keeps no switches.
    }
}

} // namespace vexo::front
