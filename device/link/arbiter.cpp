#include "device/link/arbiter.h"

#include <condition_variable>
#include <utility>

namespace vexo {
namespace {

using Clock = std::chrono::steady_clock;

/// Exchanges or frames of one kind that are on their way, numbered in the order in which they began.
struct OnTheirWay {
    int count = 0;
    /// Of those, the ones that someone still waits for.
    int awaited = 0;
    unsigned long long begun = 0;
    /// Those up to this number have kept a waiter past its patience, and nobody waits for them again.
    unsigned long long givenUpTo = 0;

    unsigned long long begin() {
        ++count;
        ++awaited;
        return ++begun;
    }
    void end(unsigned long long number) {
        --count;
        if (number > givenUpTo)
            --awaited;
    }
    void giveUp() {
        givenUpTo = begun;
        awaited = 0;
    }
};

struct Turns {
    std::mutex mutex;
    std::condition_variable changed;
    OnTheirWay heldExchanges;
    OnTheirWay openings;
    /// The openings' frames that have yet to be answered.
    OnTheirWay openingFrames;
    /// Repeats of held exchanges that were found uncrossed and are being written.
    int heldRepeatsBeingWritten = 0;

    /// Stops waiting for `them`, and lets the others who wait for them go too.
    void giveUpOn(OnTheirWay& them) {
        them.giveUp();
        changed.notify_all();
    }
};

/// Never destroyed, so that an exchange may still end while the program's statics are taken down.
Turns& turns() {
    static auto* all = new Turns;
    return *all;
}

} // namespace

Arbiter::Turn::Turn(Side side, std::chrono::milliseconds patience)
    : side_(side), deadline_(Clock::now() + patience) {
    Turns& all = turns();
    std::unique_lock lock(all.mutex);
    if (side == Side::Opening) {
        if (!all.changed.wait_until(lock, deadline_, [&] { return all.openings.awaited == 0; }))
            all.giveUpOn(all.openings);
        number_ = all.openings.begin();
        return;
    }
    // A live device answers an opening's frame sooner than this, and the held exchange then needs not count
    // it as crossed. A frame that a silent device has does not hold up every exchange of the others.
    if (!all.changed.wait_for(lock, liveAnswerTime, [&] { return all.openingFrames.awaited == 0; }))
        all.giveUpOn(all.openingFrames);
    number_ = all.heldExchanges.begin();
    began_ = true;
    crossedAtStart_ = all.openingFrames.count > 0;
    openingFramesBefore_ = all.openingFrames.begun;
}

Arbiter::Turn::~Turn() {
    Turns& all = turns();
    const std::lock_guard lock(all.mutex);
    if (frameOnItsWay_ != 0)
        all.openingFrames.end(frameOnItsWay_);
    (side_ == Side::Held ? all.heldExchanges : all.openings).end(number_);
    all.changed.notify_all();
}

Arbiter::Writing Arbiter::Turn::write(bool earlierMayHaveRun, const std::function<void()>& number,
                                      const std::function<bool()>& write) {
    const auto written = [&write] { return write() ? Writing::Written : Writing::Failed; };
    Turns& all = turns();
    if (side_ == Side::Held) {
        number();
        // A frame under a new number, or the first, is new to the device whatever came before it.
        if (!earlierMayHaveRun)
            return written();
        {
            const std::lock_guard lock(all.mutex);
            if (crossedLocked())
                return Writing::Withheld;
            ++all.heldRepeatsBeingWritten;
        }
        const Writing writing = written();
        const std::lock_guard lock(all.mutex);
        if (--all.heldRepeatsBeingWritten == 0)
            all.changed.notify_all();
        return writing;
    }

    std::unique_lock lock(all.mutex);
    waitForHeldExchanges(lock);
    if (!began_) {
        began_ = true;
        crossedAtStart_ = all.heldExchanges.count > 0 || all.openingFrames.count > 0;
        heldBegunBefore_ = all.heldExchanges.begun;
        openingFramesBefore_ = all.openingFrames.begun;
    }
    if (earlierMayHaveRun && crossedLocked())
        return Writing::Withheld;
    number();
    if (frameOnItsWay_ != 0)
        all.openingFrames.end(frameOnItsWay_);
    frameOnItsWay_ = all.openingFrames.begin();
    ++ownFrames_;
    lock.unlock();
    return written();
}

/// A held exchange on its way when the opening's frame goes out could not repeat any more, so the opening
/// waits for those, and for the repeats that were allowed before it came, no longer than its patience.
void Arbiter::Turn::waitForHeldExchanges(std::unique_lock<std::mutex>& lock) {
    Turns& all = turns();
    if (!all.changed.wait_until(lock, deadline_, [&] {
            return all.heldExchanges.awaited == 0 && all.heldRepeatsBeingWritten == 0;
        }))
        all.giveUpOn(all.heldExchanges);
    // Such a repeat must reach the device before this frame. Its write ends by itself, within its link's
    // time limit.
    all.changed.wait(lock, [&] { return all.heldRepeatsBeingWritten == 0; });
}

void Arbiter::Turn::answered() {
    if (frameOnItsWay_ == 0)
        return;
    Turns& all = turns();
    const std::lock_guard lock(all.mutex);
    all.openingFrames.end(std::exchange(frameOnItsWay_, 0));
    all.changed.notify_all();
}

bool Arbiter::Turn::crossed() const {
    const std::lock_guard lock(turns().mutex);
    return crossedLocked();
}

bool Arbiter::Turn::crossedLocked() const {
    if (!began_)
        return false;
    const Turns& all = turns();
    if (side_ == Side::Held)
        return crossedAtStart_ || all.openingFrames.begun != openingFramesBefore_;
    return crossedAtStart_ || all.heldExchanges.begun != heldBegunBefore_ ||
           all.openingFrames.begun - openingFramesBefore_ != ownFrames_;
}

} // namespace vexo
