// "Device configuration": how the device behaves. Some of its parameters exist on a few models only.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class DeviceConfigPage : public SettingsPage {
public:
    explicit DeviceConfigPage(const PageContext& context);

    void refresh() override;
};

} // namespace vexo::front
