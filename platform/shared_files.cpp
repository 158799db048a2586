#include "platform/shared_files.h"

namespace vexo {
namespace {

std::recursive_mutex& sharedFilesMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

} // namespace

SharedFileUpdate::SharedFileUpdate() : lock_(sharedFilesMutex()) {}

} // namespace vexo
