#include "server/cfd_vexo.h"

#include "platform/automation/host.h"
#include "server/driver.h"

namespace vexo {

TCFD_VEXO::TCFD_VEXO(automation::Host& host) : host_(host), state_{.cancelLoop = host.stopRequest()} {
    if (driver().dm.settings.RegisterActiveObject_OnStart) {
        host_.acceptSeveralSinks();
        host_.register_ActiveObject();
    }
}

TCFD_VEXO::~TCFD_VEXO() = default;

Driver& TCFD_VEXO::driver() {
    if (!driver_)
        driver_ = std::make_unique<Driver>(host_, state_);
    return *driver_;
}

void TCFD_VEXO::DestroyInstance() {
    host_.afterOutermostMember([this] {
        driver_.reset();
        host_.revokeActiveObject();
    });
}

} // namespace vexo
