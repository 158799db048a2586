// What the connectors of the whole program hold at the moment: devices, or their addresses. Each object of
// the engine has a thread of its own, hence the lock.
#pragma once

#include <mutex>
#include <set>

namespace vexo {

template <typename Key>
class HeldRecord {
public:
    bool holds(const Key& key) {
        const std::lock_guard lock(mutex_);
        return held_.contains(key);
    }
    /// False when another connector holds it.
    bool claim(const Key& key) {
        const std::lock_guard lock(mutex_);
        return held_.insert(key).second;
    }
    void release(const Key& key) {
        const std::lock_guard lock(mutex_);
        held_.erase(key);
    }

private:
    std::mutex mutex_;
    std::set<Key> held_;
};

} // namespace vexo
