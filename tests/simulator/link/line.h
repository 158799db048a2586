// The device's end of one connection: blocking reads and writes that another thread can break off.
#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace vexo::sim {

/// Owns a file descriptor.
class Descriptor {
public:
    /// Throws std::system_error, naming `action`, for the -1 of a failed system call.
    Descriptor(int descriptor, const char* action);
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~Descriptor();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// Throws std::system_error for a negative result.
void checkSystemCall(int result, const char* action);

/// Each operation is false once the peer has gone or the line was cut.
class Line {
public:
    enum class Kind { Socket, Terminal };
    /// Since the epoch of the system's real-time clock. A socket's bytes have the time at which the system
    /// took them in, a terminal's that at which they were read.
    using Arrival = std::chrono::nanoseconds;

    /// The descriptor must be non-blocking.
    Line(Descriptor descriptor, Kind kind);

    /// Called whenever bytes have arrived.
    std::function<void()> onInput;

    int descriptor() const { return descriptor_.get(); }

    bool waitForInput();
    /// Appends what has come, maybe nothing, and gives when it arrived.
    bool readAvailable(QByteArray& input, Arrival& arrival);
    /// When the bytes that have come and were not read yet arrived; nothing without such bytes, and always
    /// for a terminal, which does not tell.
    std::optional<Arrival> unreadArrival() const;
    /// Drops the rest when a peer that has stopped reading sends something new.
    bool write(QByteArrayView bytes);
    bool pause(std::chrono::nanoseconds duration);

    /// May be called from any thread.
    void cut();

private:
    /// The events that occurred, or 0 when the line was cut.
    int waitFor(short events);

    Descriptor descriptor_;
    Descriptor cutSignal_;
    Kind kind_;
};

} // namespace vexo::sim
