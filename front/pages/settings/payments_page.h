// "Payments": which kinds of payment are forbidden, and the name of the programmable one.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class PaymentsPage : public SettingsPage {
public:
    explicit PaymentsPage(const PageContext& context);

    void refresh() override;
};

} // namespace vexo::front
