#include "tests/simulator/link/arrivals.h"

namespace vexo::sim {

using namespace std::chrono_literals;

Arrivals::Entry::Entry(Arrivals& arrivals, Line& line) : arrivals_(arrivals), line_(line) {
    const std::lock_guard lock(arrivals_.mutex_);
    arrivals_.lines_.emplace(&line_, std::nullopt);
}

Arrivals::Entry::~Entry() {
    {
        const std::lock_guard lock(arrivals_.mutex_);
        arrivals_.lines_.erase(&line_);
    }
    arrivals_.changed_.notify_all();
}

// The read and its record go together, so that no other line finds the bytes neither unread nor held.
bool Arrivals::read(Line& line, QByteArray& input) {
    while (line.waitForInput()) {
        const std::lock_guard lock(mutex_);
        const qsizetype before = input.size();
        Line::Arrival arrival{};
        if (!line.readAvailable(input, arrival))
            return false;
        if (input.size() > before) {
            lines_[&line] = arrival;
            return true;
        }
    }
    return false;
}

void Arrivals::awaitTurn(const Line& line) {
    std::unique_lock lock(mutex_);
    const std::optional<Line::Arrival> arrival = lines_[&line];
    // Bytes that have come on another line but were not read yet tell no one, so they are looked for now and
    // then.
    while (arrival && anyBefore(line, *arrival))
        changed_.wait_for(lock, 1ms);
}

void Arrivals::taken(const Line& line) {
    {
        const std::lock_guard lock(mutex_);
        lines_[&line].reset();
    }
    changed_.notify_all();
}

bool Arrivals::anyBefore(const Line& line, Line::Arrival arrival) const {
    for (const auto& [other, held] : lines_) {
        if (other == &line)
            continue;
        const std::optional<Line::Arrival> others = held ? held : other->unreadArrival();
        // Of two that arrived at once, the line first in memory goes first.
        if (others && (*others < arrival || (*others == arrival && other < &line)))
            return true;
    }
    return false;
}

} // namespace vexo::sim
