#include "platform/version.h"

namespace vexo {

QVersionNumber programVersion() {
    return QVersionNumber::fromString(VEXO_VERSION);
}

} // namespace vexo
