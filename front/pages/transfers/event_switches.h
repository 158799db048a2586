// Which of its exchange and progress events the engine fires.
#pragma once

#include <functional>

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

/// Runs a bulk transfer without the events of every single frame, which nothing shows and which would only
/// slow it down, and then puts the switches back as they were. The result is the first failure's code.
int withoutFrameEvents(client::TCFD_VEXO& engine, const std::function<int()>& transfer);

} // namespace vexo::front
