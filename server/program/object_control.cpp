#include "server/program/object_control.h"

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
    holders_.insert(client);
}

bool ObjectControl::join(const QString& client) {
    const std::scoped_lock lock(mutex_);
    if (holders_.isEmpty())
        return false;
    holders_.insert(client);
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

bool ObjectControl::isHeldOnlyBy(const QSet<QString>& clients) const {
    const std::scoped_lock lock(mutex_);
    return !holders_.isEmpty() && clients.contains(holders_);
}

} // namespace vexo
