// Who of the program's objects may have frames on their way to the devices: the holders of devices together,
// or one object that opens a device and does not know yet which one it is. A device answers a frame under
// the number of the last one that it answered with that one's answer, whichever link brought either, so an
// opening's frame that came between a holder's try and its repeat would make the repeat new to the device.
#pragma once

#include <QtGlobal>

#include <chrono>

namespace vexo {

class Arbiter {
public:
    enum class Side {
        /// An exchange of an object that holds its device; such exchanges of several objects go together.
        Held,
        /// An exchange of an object that holds no device, alone.
        Opening,
    };

    /// Waits for its side's turn, no longer than `patience`, and keeps it until destroyed. After waiting that
    /// long it goes ahead all the same, and counts as crossed; nobody waits again for the turns that kept it
    /// waiting, so that one exchange that never ends holds up others no longer than that.
    class Turn {
    public:
        Turn(Side side, std::chrono::milliseconds patience);
        ~Turn();
        Q_DISABLE_COPY_MOVE(Turn)

        /// Whether a frame of another object may have reached a device since the turn began: one was on its
        /// way then, or another turn began since, which only a wait that ran out allows.
        bool crossed() const;

    private:
        Side side_;
        unsigned long long number_;
        bool crossedAtStart_;
        unsigned long long othersBegun_;
    };
};

} // namespace vexo
