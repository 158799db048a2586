// Decides when an incoming call of one object runs. The object's thread runs its members, so a call that
// arrives while a member waits (for a sink, for a message box, in a script's pause) can only run on top of
// that member, which then can't return before it. Running every such call at once would let busy clients
// bury each other, and running none would deadlock a sink that calls back. Hence:
//  - calls from the waiting member's caller and from the owners of its sinks run at once;
//  - the others take their turn after it, unless it proves to be a long one;
//  - nesting is limited, and each client's calls start in the order they were sent;
//  - a call that could not start within the bus's default time-out is refused: its caller has most likely
//    given up on it and may already be trying again. The main thread refuses it then, since the object's
//    thread may still be busy.
#pragma once

#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QTimer>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vexo {

/// A call on its way to its object, shared by the main thread and the object's thread. Whoever claims it
/// first answers it: the object's thread, to run it, or either thread, to refuse it.
class CallTicket {
public:
    /// `arrival` orders the calls of all objects as the engine received them.
    CallTicket(const QDBusMessage& call, quint64 arrival) : call_(call), arrival_(arrival) {}

    const QDBusMessage& call() const { return call_; }
    quint64 arrival() const { return arrival_; }
    /// Whether the call is a holder's Release of the object.
    bool releases() const;

    /// True for the first that asks, only; the call then runs.
    bool claim() { return claimAs(State::Run); }
    /// The same for the one that refuses the call, which then never runs.
    bool claimToRefuse() { return claimAs(State::Refused); }
    bool isClaimed() const { return state_ != State::Waiting; }
    bool isRefused() const { return state_ == State::Refused; }

private:
    enum class State { Waiting, Run, Refused };

    bool claimAs(State state) {
        State waiting = State::Waiting;
        return state_.compare_exchange_strong(waiting, state);
    }

    const QDBusMessage call_;
    const quint64 arrival_;
    std::atomic<State> state_ = State::Waiting;
};

/// What a caller gets for a call that could not start in time.
QDBusMessage tooLateReply(const QDBusMessage& call);

class CallQueue {
public:
    class Server {
    public:
        virtual ~Server() = default;
        /// Runs the call and replies; never throws.
        virtual void serve(const CallTicket& ticket) = 0;
        /// Sends the error reply, unless the call asks for none.
        virtual void refuse(const QDBusMessage& call, const QDBusMessage& reply) = 0;
        virtual bool hasSinkOf(const QString& client) const = 0;
    };

    /// How long a call may wait to start, from its arrival at the engine.
    static constexpr std::chrono::seconds patience{25};

    explicit CallQueue(Server& server);

    /// `lastStart` is the call's arrival plus `patience`. A call that is claimed already is passed over.
    void add(const std::shared_ptr<CallTicket>& ticket, QDeadlineTimer lastStart);
    /// Drops the calls of a client that has left, as far as they have not started.
    void forget(const QString& client);
    /// Runs every waiting call now. For an object that has ended, whose calls then fail at once.
    void flush();

private:
    struct Waiting {
        std::shared_ptr<CallTicket> ticket;
        QDeadlineTimer lastStart;
        quint64 number;
    };

    struct Running {
        QString client;
        /// Until then other clients wait.
        QDeadlineTimer turn;
        /// Until then calls that would nest too deeply wait.
        QDeadlineTimer unwinding;
    };

    void runDueCalls();
    std::optional<Waiting> takeOldestDue(quint64 newest);
    bool isDue(const QString& client) const;
    bool nestsTooDeeply(const QString& client) const;
    void run(const CallTicket& ticket);

    Server& server_;
    /// By client; no line is empty.
    std::map<QString, std::deque<Waiting>> waiting_;
    std::vector<Running> running_;
    quint64 added_ = 0;
    QTimer retry_;
};

} // namespace vexo
