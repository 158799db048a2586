// "Operators": the name and the password of one operator at a time.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class OperatorsPage : public SettingsPage {
public:
    explicit OperatorsPage(const PageContext& context);

    void connectionChanged(bool connected) override;

private:
    void clear();
    void chooseOperator(int index);
    void readOperator();
    void saveOperator();

    SettingTable password_;
    QComboBox* cbxOperID_;
    QLineEdit* ledOldPass_;
};

} // namespace vexo::front
