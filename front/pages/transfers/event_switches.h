// Which of its exchange and progress events the engine fires.
#pragma once

namespace vexo::client {
class TCFD_VEXO;
}

namespace vexo::front {

struct EventSwitches {
    struct ProgressSwitches {
        bool init = true;
        bool loop = true;
        bool complete = true;
    };

    bool sendCommand = true;
    bool wait = true;
    bool receiveAnswer = true;
    bool statusChange = true;
    bool error = true;
    ProgressSwitches first;
    ProgressSwitches second;

    static EventSwitches of(client::TCFD_VEXO& engine);
    /// Leaves the engine's settings file alone. The result is the code of the first failure, or 0.
    int applyTo(client::TCFD_VEXO& engine) const;
};

} // namespace vexo::front
