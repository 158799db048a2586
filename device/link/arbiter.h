// When the program's frames may go to the devices. A device answers a frame under the number of the last one
// that it answered with that one's answer, whichever link brought either, so a frame of an object that opens
// a device, and does not know yet which one it is, that came between a holder's try and its repeat would make
// the repeat new to the device. The holders of devices never wait for each other, and for an opening's frame
// only as long as a live device takes to answer it; openings wait for the holders' exchanges on their way.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <mutex>

namespace vexo {

class Arbiter {
public:
    enum class Side {
        /// An exchange of an object that holds its device.
        Held,
        /// An exchange of an object that holds no device; it goes alone among such exchanges.
        Opening,
    };

    /// How long a held exchange waits, once, for an opening's frame on its way to be answered.
    static constexpr std::chrono::milliseconds liveAnswerTime{50};

    enum class Writing {
        Written,
        Failed,
        /// Not tried: it would have been new to the device after an earlier frame of the exchange may have
        /// run.
        Withheld,
    };

    /// From before an exchange's first frame until its outcome is settled. A held exchange begins at once, or
    /// after waiting for the openings' frames on their way, no longer than `liveAnswerTime`. An opening waits
    /// for the other openings, and before each of its frames for the held exchanges on their way, no longer
    /// than `patience` in all. Whoever waits that long goes ahead and counts as crossed, and nobody waits
    /// again for what kept it waiting, so that what never ends holds up others only once.
    class Turn {
    public:
        Turn(Side side, std::chrono::milliseconds patience);
        ~Turn();
        Q_DISABLE_COPY_MOVE(Turn)

        /// Gives a frame of the exchange its number with `number`, and writes it with `write`, which says
        /// whether it succeeded. An opening's frame is numbered once no held exchange is on its way, so that
        /// it skips the numbers that the held devices have then. Where an earlier frame may have run, the
        /// frame is written only if the turn is not crossed, and no opening's frame can be written between
        /// that check and the write.
        Writing write(bool earlierMayHaveRun, const std::function<void()>& number,
                      const std::function<bool()>& write);
        /// The last frame written has been answered, or will not be any more.
        void answered();

        /// Whether a frame of another object may have reached a device since the exchange's first frame: one
        /// was on its way then, or one was written since, which for a held exchange only an opening's can be.
        bool crossed() const;

    private:
        bool crossedLocked() const;
        void waitForHeldExchanges(std::unique_lock<std::mutex>& lock);

        Side side_;
        std::chrono::steady_clock::time_point deadline_;
        unsigned long long number_;
        bool began_ = false;
        bool crossedAtStart_ = false;
        /// What the turns of the other side had begun, and the openings' frames written, at the first frame.
        unsigned long long heldBegunBefore_ = 0;
        unsigned long long openingFramesBefore_ = 0;
        unsigned long long ownFrames_ = 0;
        /// The number of this opening's frame on its way, 0 for none.
        unsigned long long frameOnItsWay_ = 0;
    };
};

} // namespace vexo
