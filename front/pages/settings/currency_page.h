// "Currency": the local and the foreign currency, and the rate between them.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class CurrencyPage : public SettingsPage {
public:
    explicit CurrencyPage(const PageContext& context);

    void refresh() override;
};

} // namespace vexo::front
