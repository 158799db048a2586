#include "server/program/call_queue.h"

#include "platform/automation/bus.h"
#include "server/program/call_failure.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace vexo {
namespace {

/// How long a member has the thread to itself. An ordinary command is done by then.
constexpr auto turnLength = 100ms;
constexpr auto retryInterval = 25ms;

constexpr std::ptrdiff_t deepestForOneClient = 64;
constexpr std::size_t deepestForAll = 256;

/// Calls that were merely sent together get their turn as the nesting unwinds. When it doesn't unwind within
/// this time, a sink is calling back without end.
constexpr auto timeToUnwind = 2s;

} // namespace

bool CallTicket::releases() const {
    return call_.member() == "Release" && isFor(call_, automation::objectInterface) &&
           call_.signature().isEmpty();
}

QDBusMessage tooLateReply(const QDBusMessage& call) {
    return call.createErrorReply(automation::tooLateError,
                                 QString("The call could not start within %1 seconds, so it was not run.")
                                     .arg(CallQueue::patience.count()));
}

CallQueue::CallQueue(Server& server) : server_(server) {
    retry_.setSingleShot(true);
    // Queued, since Qt never fires a timer again while its handler is still running.
    retry_.callOnTimeout(
        &retry_, [this] { runDueCalls(); }, Qt::QueuedConnection);
}

void CallQueue::add(const std::shared_ptr<CallTicket>& ticket, QDeadlineTimer lastStart) {
    waiting_[ticket->call().service()].push_back(
        {.ticket = ticket, .lastStart = lastStart, .number = ++added_});
    runDueCalls();
}

void CallQueue::forget(const QString& client) {
    const auto line = waiting_.find(client);
    if (line == waiting_.end())
        return;
    for (const Waiting& waiting : line->second)
        waiting.ticket->claimToRefuse();
    waiting_.erase(line);
}

void CallQueue::flush() {
    while (!waiting_.empty())
        runDueCalls();
}

void CallQueue::runDueCalls() {
    // Calls that arrive meanwhile are left to the next round, or the member below would never go on.
    const quint64 newest = added_;
    while (const std::optional<Waiting> due = takeOldestDue(newest)) {
        CallTicket& ticket = *due->ticket;
        const QDBusMessage& call = ticket.call();
        if (due->lastStart.hasExpired()) {
            if (ticket.claimToRefuse())
                server_.refuse(call, tooLateReply(call));
        } else if (nestsTooDeeply(call.service())) {
            if (ticket.claimToRefuse())
                server_.refuse(call, call.createErrorReply(QDBusError::LimitsExceeded,
                                                           "Too many calls are nested in each other."));
        } else if (ticket.claim()) {
            run(ticket);
        }
    }
    if (!waiting_.empty() && (running_.empty() || !retry_.isActive()))
        retry_.start(running_.empty() ? 0ms : retryInterval);
}

std::optional<CallQueue::Waiting> CallQueue::takeOldestDue(quint64 newest) {
    auto oldest = waiting_.end();
    for (auto line = waiting_.begin(); line != waiting_.end(); ++line) {
        if (line->second.front().number <= newest && isDue(line->first)) {
            oldest = line;
            newest = line->second.front().number;
        }
    }
    if (oldest == waiting_.end())
        return std::nullopt;

    Waiting due = std::move(oldest->second.front());
    oldest->second.pop_front();
    if (oldest->second.empty())
        waiting_.erase(oldest);
    return due;
}

bool CallQueue::isDue(const QString& client) const {
    if (running_.empty())
        return true;
    const Running& innermost = running_.back();
    if (nestsTooDeeply(client))
        return innermost.unwinding.hasExpired();
    return client == innermost.client || server_.hasSinkOf(client) || innermost.turn.hasExpired();
}

bool CallQueue::nestsTooDeeply(const QString& client) const {
    return running_.size() >= deepestForAll ||
           std::ranges::count(running_, client, &Running::client) >= deepestForOneClient;
}

void CallQueue::run(const CallTicket& ticket) {
    running_.push_back({.client = ticket.call().service(),
                        .turn = QDeadlineTimer(turnLength),
                        .unwinding = QDeadlineTimer(timeToUnwind)});
    // Those still waiting must get their chance should this call prove long.
    if (!waiting_.empty() && !retry_.isActive())
        retry_.start(retryInterval);
    server_.serve(ticket);
    running_.pop_back();
}

} // namespace vexo
