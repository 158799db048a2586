// "VATs": the rates of the tax groups, which are saved together in one command.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class VatPage : public SettingsPage {
public:
    explicit VatPage(const PageContext& context);

    void refresh() override;

private:
    struct TaxGroup {
        QComboBox* state;
        QLineEdit* rate;
    };

    void readVATs();
    void showUnregistered();

    QList<TaxGroup> groups_;
    Button* bbtnSetVAT_;
};

} // namespace vexo::front
