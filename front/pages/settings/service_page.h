// "Service settings": the next service with its text, the device's modes, the resets and the service
// password.
#pragma once

#include "front/pages/parameters/settings_page.h"

class QPlainTextEdit;

namespace vexo::front {

class ServicePage : public SettingsPage {
public:
    explicit ServicePage(const PageContext& context);

    void refresh() override;
    void connectionChanged(bool connected) override;

private:
    QWidget* makeModeGroup();
    void readServiceTab();
    void saveService();

    QPlainTextEdit* memoServiceMsg_;
    QStringList linesRead_;
};

} // namespace vexo::front
