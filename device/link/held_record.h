// What the connectors of the whole program hold at the moment: devices, or their addresses. Each object of
// the engine has a thread of its own, hence the lock.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

namespace vexo {

template <typename Key, typename Holder>
class HeldRecord {
public:
    bool holds(const Key& key) {
        const std::lock_guard lock(mutex_);
        return held_.contains(key);
    }
    /// False when another holds it. `meanwhile` is then given that other one, which can't let go of it
    /// until `meanwhile` has returned.
    bool claim(const Key& key, Holder& holder, const std::function<void(Holder& other)>& meanwhile = {}) {
        const std::lock_guard lock(mutex_);
        const auto [entry, claimed] = held_.try_emplace(key, &holder);
        if (!claimed && meanwhile)
            meanwhile(*entry->second);
        return claimed;
    }
    /// Whether `test` is true of one of the holders, none of which can let go meanwhile.
    template <typename Test>
    bool anyHolder(const Test& test) {
        const std::lock_guard lock(mutex_);
        return std::ranges::any_of(held_, [&](const auto& entry) { return test(*entry.second); });
    }
    void release(const Key& key) {
        const std::lock_guard lock(mutex_);
        held_.erase(key);
    }

private:
    std::mutex mutex_;
    std::map<Key, Holder*> held_;
};

} // namespace vexo
