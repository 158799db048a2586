#include "client/cfd_vexo.h"

#include "client/attachment.h"

namespace vexo::client {

TCFD_VEXO::TCFD_VEXO() = default;

TCFD_VEXO::~TCFD_VEXO() {
    Disconnect();
}

void TCFD_VEXO::Connect() {
    const std::shared_ptr<Attachment> present = attachment_;
    if (!present || !present->isAlive())
        attachment();
}

void TCFD_VEXO::Disconnect() {
    if (const std::shared_ptr<Attachment> leaving = std::exchange(attachment_, nullptr))
        leaving->release();
}

bool TCFD_VEXO::isAttached() const {
    return attachment_ && attachment_->isHeld();
}

std::shared_ptr<Attachment> TCFD_VEXO::attachment() {
    if (!isAttached())
        attachment_ = std::make_shared<Attachment>(*this);
    return attachment_;
}

#define VEXO_READ(dispId, Type, name, doc)                                                                   \
    Type TCFD_VEXO::name() {                                                                                 \
        return Pipeline(*this).name().value();                                                               \
    }
#define VEXO_READ_WRITE(dispId, Type, name, doc)                                                             \
    VEXO_READ(dispId, Type, name, doc)                                                                       \
    void TCFD_VEXO::put_##name(automation::Input<Type> Value) {                                              \
        Pipeline(*this).put_##name(Value).value();                                                           \
    }
#define VEXO_METHOD(dispId, Result, name, doc, ...)                                                          \
    Result TCFD_VEXO::name(VEXO_PARAMETERS(__VA_ARGS__)) {                                                   \
        return Pipeline(*this).name(VEXO_ARGUMENTS(__VA_ARGS__)).value();                                    \
    }
#include "platform/automation/interface.def"

} // namespace vexo::client
