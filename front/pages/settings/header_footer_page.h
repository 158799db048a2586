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
    /// False when the device did not tell.
    bool readHeaderChanges();
    void setHeader();
    /// Cuts the lines that the device can't hold. The result names them, and the lines wider than the
    /// device's paper, each followed by a line break.
    QString fitToDevice(QStringList& lines) const;

    NumberedList* fdmtHeader_;
    NumberedList* fdmtFooter_;
    QLabel* lbCntHeaderChanges_;
    /// The width of the device's paper as last read; 0 when the device did not tell.
    int paperColumns_ = 0;
};

} // namespace vexo::front
