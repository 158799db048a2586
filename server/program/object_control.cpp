#include "server/program/object_control.h"

#include "server/program/call_queue.h"

#include <algorithm>

namespace vexo {

void ObjectControl::requestStop(quint64 arrival) {
    const std::scoped_lock lock(mutex_);
    stopsBefore_ = std::max(stopsBefore_, arrival);
    stopRequest = true;
}

void ObjectControl::startCall(quint64 arrival) {
    const std::scoped_lock lock(mutex_);
    stopRequest = arrival < stopsBefore_;
}

void ObjectControl::hold(const QString& client) {
    const std::scoped_lock lock(mutex_);
    // The main thread may have made it a holder already, and seen it let go since.
    if (!holders_.contains(client))
        holders_.insert(client, {});
    inGrace_ = false;
}

bool ObjectControl::join(const QString& client) {
    const std::scoped_lock lock(mutex_);
    if (holders_.isEmpty() && !inGrace_)
        return false;
    // Whatever it let go of before, it holds the object now.
    holders_.insert(client, {});
    inGrace_ = false;
    return true;
}

bool ObjectControl::release(const QString& client) {
    const std::scoped_lock lock(mutex_);
    return holders_.remove(client);
}

void ObjectControl::releaseAll() {
    const std::scoped_lock lock(mutex_);
    holders_.clear();
}

bool ObjectControl::holds(const QString& client) const {
    const std::scoped_lock lock(mutex_);
    return holders_.contains(client);
}

bool ObjectControl::isHeld() const {
    const std::scoped_lock lock(mutex_);
    return !holders_.isEmpty();
}

void ObjectControl::beginGrace() {
    const std::scoped_lock lock(mutex_);
    inGrace_ = true;
}

bool ObjectControl::endGraceUnlessHeld() {
    const std::scoped_lock lock(mutex_);
    if (!holders_.isEmpty())
        return false;
    inGrace_ = false;
    return true;
}

bool ObjectControl::recordLeavingAndAskIfAbandoned(const QString& client) {
    const std::scoped_lock lock(mutex_);
    if (!holders_.contains(client))
        return false;
    const bool wasAbandoned = everyHolderHasLetGo();
    holders_[client].left = true;
    return isNewlyAbandoned(wasAbandoned);
}

bool ObjectControl::recordReleaseAndAskIfAbandoned(const std::shared_ptr<const CallTicket>& release) {
    const QString client = release->call().service();
    const std::scoped_lock lock(mutex_);
    if (!holders_.contains(client))
        return false;
    const bool wasAbandoned = everyHolderHasLetGo();
    std::vector<std::shared_ptr<const CallTicket>>& releases = holders_[client].releases;
    std::erase_if(releases, [](const auto& earlier) { return earlier->isRefused(); });
    releases.push_back(release);
    return isNewlyAbandoned(wasAbandoned);
}

bool ObjectControl::isNewlyAbandoned(bool wasAbandoned) {
    if (wasAbandoned || !everyHolderHasLetGo())
        return false;
    ++abandonments_;
    return true;
}

bool ObjectControl::isAbandoned() const {
    const std::scoped_lock lock(mutex_);
    return everyHolderHasLetGo();
}

quint64 ObjectControl::abandonments() const {
    const std::scoped_lock lock(mutex_);
    return abandonments_;
}

bool ObjectControl::everyHolderHasLetGo() const {
    return std::ranges::all_of(holders_, &Holding::hasLetGo);
}

bool ObjectControl::Holding::hasLetGo() const {
    return left || std::ranges::any_of(releases, [](const auto& release) { return !release->isRefused(); });
}

} // namespace vexo
