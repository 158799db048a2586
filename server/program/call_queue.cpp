#include "server/program/call_queue.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace vexo {
namespace {

/// How long a member has the thread to itself. An ordinary command is done by then.
constexpr auto turnLength = 100ms;

constexpr std::ptrdiff_t deepestForOneClient = 64;
constexpr std::size_t deepestForAll = 256;

/// Calls that were merely sent together get their turn as the nesting unwinds. When it doesn't unwind within
/// this time, a sink is calling back without end.
constexpr auto timeToUnwind = 2s;

} // namespace

CallQueue::CallQueue(Server& server) : server_(server) {
    retry_.setSingleShot(true);
    // Queued, since Qt never fires a timer again while its handler is still running.
    retry_.callOnTimeout(
        &retry_, [this] { runDueCalls(); }, Qt::QueuedConnection);
}

void CallQueue::add(const QDBusMessage& call) {
    waiting_.push_back({.call = call, .number = ++added_});
    runDueCalls();
}

void CallQueue::forget(const QString& client) {
    std::erase_if(waiting_, [&](const Waiting& entry) { return entry.call.service() == client; });
}

void CallQueue::runDueCalls() {
    // Calls that arrive meanwhile are left to the next round, or the member below would never go on.
    const quint64 last = added_;
    for (auto entry = waiting_.begin(); entry != waiting_.end() && entry->number <= last;) {
        const Verdict verdict = verdictOn(entry->call);
        if (verdict == Verdict::Wait) {
            ++entry;
            continue;
        }
        // A turn may have ended during this search, so the client's earlier calls are due as well.
        const QString client = entry->call.service();
        entry = std::find_if(waiting_.begin(), entry,
                             [&](const Waiting& earlier) { return earlier.call.service() == client; });
        const QDBusMessage call = entry->call;
        waiting_.erase(entry);
        if (verdict == Verdict::Run)
            run(call);
        else
            server_.refuseAsTooDeep(call);
        entry = waiting_.begin();
    }
    if (!waiting_.empty() && (running_.empty() || !retry_.isActive()))
        retry_.start(running_.empty() ? 0ms : turnLength / 4);
}

CallQueue::Verdict CallQueue::verdictOn(const QDBusMessage& call) const {
    if (running_.empty())
        return Verdict::Run;

    const Running& innermost = running_.back();
    const QString client = call.service();
    const auto depth = std::ranges::count(running_, client, &Running::client);
    if (depth >= deepestForOneClient || running_.size() >= deepestForAll)
        return innermost.unwinding.hasExpired() ? Verdict::Refuse : Verdict::Wait;

    const bool mayBeAwaited = client == innermost.client || server_.hasSinkOf(innermost.objectPath, client);
    return mayBeAwaited || innermost.turn.hasExpired() ? Verdict::Run : Verdict::Wait;
}

void CallQueue::run(const QDBusMessage& call) {
    running_.push_back({.client = call.service(),
                        .objectPath = call.path(),
                        .turn = QDeadlineTimer(turnLength),
                        .unwinding = QDeadlineTimer(timeToUnwind)});
    // Those still waiting must get their chance should this call prove long.
    if (!waiting_.empty() && !retry_.isActive())
        retry_.start(turnLength / 4);
    server_.serve(call);
    running_.pop_back();
}

} // namespace vexo
