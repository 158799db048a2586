#include "device/link/arbiter.h"

#include <condition_variable>
#include <mutex>

namespace vexo {
namespace {

/// The turns of one side, numbered in the order in which they began.
struct Queue {
    int active = 0;
    /// Of those, the ones that someone still waits for.
    int current = 0;
    unsigned long long begun = 0;
    /// Those that began up to this one have kept a waiter past its patience, and nobody waits for them again.
    unsigned long long overdue = 0;
    int waiting = 0;

    bool blocks() const { return current > 0; }
    void giveUp() {
        overdue = begun;
        current = 0;
    }
};

/// Turns alternate between the sides while both wait, so that neither a stream of held exchanges nor one of
/// openings keeps the other side out.
struct Turns {
    std::mutex mutex;
    std::condition_variable changed;
    Queue held;
    Queue openings;
    /// Whether a waiting opening goes before a waiting held exchange, as it does after a held turn began.
    bool openingsFirst = false;

    Queue& of(Arbiter::Side side) { return side == Arbiter::Side::Held ? held : openings; }

    bool mayBegin(Arbiter::Side side) const {
        if (side == Arbiter::Side::Held)
            return !openings.blocks() && (openings.waiting == 0 || !openingsFirst);
        return !held.blocks() && !openings.blocks() && (held.waiting == 0 || openingsFirst);
    }
    /// Nobody waits any longer for the turns that keep `side` waiting now.
    void giveUpOn(Arbiter::Side side) {
        openings.giveUp();
        if (side == Arbiter::Side::Opening)
            held.giveUp();
    }
    bool anyWaiting() const { return held.waiting + openings.waiting > 0; }
    /// What the turns of the other side, and for an opening the other openings, have begun so far.
    unsigned long long othersBegun(Arbiter::Side side) const {
        return side == Arbiter::Side::Held ? openings.begun : held.begun + openings.begun;
    }
};

/// Never destroyed, so that an exchange may still end while the program's statics are taken down.
Turns& turns() {
    static auto* all = new Turns;
    return *all;
}

} // namespace

Arbiter::Turn::Turn(Side side, std::chrono::milliseconds patience) : side_(side) {
    Turns& all = turns();
    std::unique_lock lock(all.mutex);
    Queue& own = all.of(side);
    ++own.waiting;
    if (!all.mayBegin(side) && !all.changed.wait_for(lock, patience, [&] { return all.mayBegin(side); }))
        all.giveUpOn(side);
    --own.waiting;
    crossedAtStart_ = all.openings.active > 0 || (side == Side::Opening && all.held.active > 0);
    number_ = ++own.begun;
    ++own.active;
    ++own.current;
    all.openingsFirst = side == Side::Held;
    othersBegun_ = all.othersBegun(side);
    // The other side's waiters may now be first.
    if (all.anyWaiting())
        all.changed.notify_all();
}

Arbiter::Turn::~Turn() {
    Turns& all = turns();
    bool anyWaiting = false;
    {
        const std::lock_guard lock(all.mutex);
        Queue& own = all.of(side_);
        --own.active;
        if (number_ > own.overdue)
            --own.current;
        anyWaiting = all.anyWaiting();
    }
    if (anyWaiting)
        all.changed.notify_all();
}

bool Arbiter::Turn::crossed() const {
    Turns& all = turns();
    const std::lock_guard lock(all.mutex);
    return crossedAtStart_ || all.othersBegun(side_) != othersBegun_;
}

} // namespace vexo
