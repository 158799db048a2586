// The engine serves each object on a thread of its own, and several objects may read and rewrite the same
// file: the settings, the tracking log, an error log. Without a lock one rewrite could undo another.
#pragma once

#include <mutex>

namespace vexo {

/// Held around each read-modify-write of a file that other threads may also update. One lock serves all
/// such files; it is recursive, so that an update may make another.
class SharedFileUpdate {
public:
    SharedFileUpdate();

private:
    std::scoped_lock<std::recursive_mutex> lock_;
};

} // namespace vexo
