// "Print configuration": what a receipt shows and how it is printed.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class PrintConfigPage : public SettingsPage {
public:
    explicit PrintConfigPage(const PageContext& context);

    void refresh() override;
};

} // namespace vexo::front
