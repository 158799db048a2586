// "Network": the wired and the wireless interface, and the modem's two access points.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class NetworkPage : public SettingsPage {
public:
    explicit NetworkPage(const PageContext& context);

    void refresh() override;
};

} // namespace vexo::front
