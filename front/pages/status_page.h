// "Device status": the 64 status bits of the device's last answer.
#pragma once

#include "front/pages/page.h"

#include <array>

class QCheckBox;

namespace vexo::front {

class StatusPage : public Page {
public:
    explicit StatusPage(const PageContext& context);

    void connectionChanged(bool connected) override;

private:
    Group* makeByteGroup(int byte);
    void showBits(StatusBits bits);

    std::array<QCheckBox*, 64> boxes_{};
};

} // namespace vexo::front
