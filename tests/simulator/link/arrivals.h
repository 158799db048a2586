// The device's one input. However the threads that serve its connections are scheduled, it takes the frames
// of all of them in the order in which they arrived, as a device with one input does: frames that waited in a
// stopped program's connections are taken in that order once it goes on.
#pragma once

#include "tests/simulator/link/line.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace vexo::sim {

class Arrivals {
public:
    /// A line is in the input while this lives.
    class Entry {
    public:
        Entry(Arrivals& arrivals, Line& line);
        ~Entry();
        Q_DISABLE_COPY_MOVE(Entry)

    private:
        Arrivals& arrivals_;
        Line& line_;
    };

    /// Appends what has come on the line, and holds it as come when it arrived. False once the line is over.
    bool read(Line& line, QByteArray& input);
    /// Waits until no other line holds what arrived before that.
    void awaitTurn(const Line& line);
    /// The line has taken every frame of what it read last.
    void taken(const Line& line);

private:
    bool anyBefore(const Line& line, Line::Arrival arrival) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    /// Each line, with when what it has read and not yet taken arrived.
    std::map<const Line*, std::optional<Line::Arrival>> lines_;
};

} // namespace vexo::sim
