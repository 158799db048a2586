// "Header and footer": the ten lines that open and the ten that close every receipt.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class HeaderFooterPage : public SettingsPage {
public:
    explicit HeaderFooterPage(const PageContext& context);

    void refresh() override;
    void connectionChanged(bool connected) override;

private:
    void readHeaderFooter();
    void setHeader();

    NumberedList* fdmtHeader_;
    NumberedList* fdmtFooter_;
    QLabel* lbCntHeaderChanges_;
};

} // namespace vexo::front
