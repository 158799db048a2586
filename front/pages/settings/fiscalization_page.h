// "Fiscalization": the device's identity numbers, and the two steps that set them for good.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class FiscalizationPage : public SettingsPage {
public:
    explicit FiscalizationPage(const PageContext& context);

    void refresh() override { readFiscTab(); }

    /// For use inside an action. A number that can't be read stays as it was; a new connection empties it.
    void readFiscTab();
    bool isVatRegistered() const;

private:
    void setSerial();
    void fiscalize();

    QLineEdit* ledSerial_;
    QLineEdit* ledTAXnumber_;
    /// Null on the currency-exchange form.
    QCheckBox* chbVATregistered_ = nullptr;
};

} // namespace vexo::front
