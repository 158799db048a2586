// What the main thread reaches of an object at once, even while the object's thread runs a loop that
// serves no calls: who holds the object, which of them the main thread has seen let go, and the request that
// stops the loop.
#pragma once

#include <QHash>
#include <QString>

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace vexo {

class CallTicket;

/// How long a member may go on after its object's last holder has left: enough to finish a receipt, while
/// an endless script or download doesn't keep the port and the engine for ever.
inline constexpr std::chrono::seconds graceWhenAbandoned{5};

/// Only the object's thread adds and removes holders, but for a client that attaches; the main thread records
/// their letting go, and any thread may read them.
class ObjectControl {
public:
    /// A loop tests it before each step. The object's own cancel_Loop may raise it too.
    std::atomic<bool> stopRequest = false;

    /// Stops the call that runs, and the calls that arrived before `arrival` and have yet to start; by
    /// default every call, for an object that is to end.
    void requestStop(quint64 arrival = std::numeric_limits<quint64>::max());
    /// On the object's thread, as a call starts that no member runs inside: a request made before the call
    /// arrived was meant for what ran before it, and one made after it is for this call.
    void startCall(quint64 arrival);

    void hold(const QString& client);
    /// On the main thread, for a client that attaches: it holds the object at once, so that a grace that
    /// began meanwhile stops nothing of the object's. False, and nothing changes, once nobody holds it and
    /// its grace is over or was never begun.
    bool join(const QString& client);
    /// False when the client was no holder.
    bool release(const QString& client);
    void releaseAll();
    bool holds(const QString& client) const;
    bool isHeld() const;

    /// On the object's thread, as its last holder lets go while a member runs: until the grace is over, a
    /// client may still attach to it, and what runs goes on.
    void beginGrace();
    /// False, and the grace goes on, when a client has attached meanwhile.
    bool endGraceUnlessHeld();

    // On the main thread, which learns who lets go of the object before the object's own thread may.

    /// Records that a holder has left the bus: true when with it every holder has let go of the object, and
    /// had not before. That begins a grace, the object's latest abandonment.
    bool recordLeavingAndAskIfAbandoned(const QString& client);
    /// The same as a holder's Release arrives. A Release that the object refuses lets go of nothing.
    bool recordReleaseAndAskIfAbandoned(const std::shared_ptr<const CallTicket>& release);
    /// Whether every holder has let go of it.
    bool isAbandoned() const;
    /// How often it has been abandoned.
    quint64 abandonments() const;

private:
    /// What the main thread has seen of a holder letting go, which the object's thread may have yet to learn.
    /// It goes with the holder, so that a shared object keeps nothing of the clients that have come and gone.
    struct Holding {
        bool left = false;
        /// Each lets go of the object unless it is refused.
        std::vector<std::shared_ptr<const CallTicket>> releases;

        bool hasLetGo() const;
    };

    /// Counts the abandonment when the holder that has just let go was the last.
    bool isNewlyAbandoned(bool wasAbandoned);
    bool everyHolderHasLetGo() const;

    mutable std::mutex mutex_;
    QHash<QString, Holding> holders_;
    bool inGrace_ = false;
    quint64 abandonments_ = 0;
    /// The calls that arrived before it are to stop.
    quint64 stopsBefore_ = 0;
};

} // namespace vexo
