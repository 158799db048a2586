// Which of its exchange and progress events the engine fires.
#pragma once

#include <QtGlobal>

#include <optional>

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

/// Gives the engine other switches for as long as it lives, and then those that it had before. An engine
/// that is not attached is left alone, since a call would attach it to a new object.
class ScopedEventSwitches {
public:
    ScopedEventSwitches(client::TCFD_VEXO& engine, const EventSwitches& during);
    ~ScopedEventSwitches();
    Q_DISABLE_COPY_MOVE(ScopedEventSwitches)

    /// Of switching them: 0, or that of the first failure.
    int code() const { return code_; }

private:
    client::TCFD_VEXO& engine_;
    std::optional<EventSwitches> before_;
    int code_ = 0;
};

} // namespace vexo::front
