#include "front/pages/transfers/event_switches.h"

#include "client/cfd_vexo.h"

namespace vexo::front {
namespace {

constexpr EventSwitches duringTransfer{.sendCommand = false, .wait = false, .receiveAnswer = false};

} // namespace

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

int withoutFrameEvents(client::TCFD_VEXO& engine, const std::function<int()>& transfer) {
    const EventSwitches before = EventSwitches::of(engine);
    int code = duringTransfer.applyTo(engine);
    if (code == 0)
        code = transfer();
    before.applyTo(engine);
    return code;
}

} // namespace vexo::front
