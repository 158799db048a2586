#include "server/program/running_objects.h"

namespace vexo {

void RunningObjectTable::enter(const QString& path) {
    const std::scoped_lock lock(mutex_);
    if (!paths_.contains(path))
        paths_.append(path);
}

void RunningObjectTable::revoke(const QString& path) {
    const std::scoped_lock lock(mutex_);
    paths_.removeOne(path);
}

bool RunningObjectTable::contains(const QString& path) const {
    const std::scoped_lock lock(mutex_);
    return paths_.contains(path);
}

std::optional<QString> RunningObjectTable::oldest() const {
    const std::scoped_lock lock(mutex_);
    if (paths_.isEmpty())
        return std::nullopt;
    return paths_.constFirst();
}

} // namespace vexo
