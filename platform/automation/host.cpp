#include "platform/automation/host.h"

#include "platform/automation/wire.h"

namespace vexo::automation {

#define VEXO_EVENT(dispId, name, doc, ...)                                                                   \
    void Host::name(VEXO_INPUTS(__VA_ARGS__)) {                                                              \
        if (hasSinks())                                                                                      \
            deliver(QStringLiteral(#name), toWireList(VEXO_ARGUMENTS(__VA_ARGS__)));                         \
    }
#include "platform/automation/interface.def"

} // namespace vexo::automation
