// "Keys": the surcharge and discount keys, and the articles on the programmable keys.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class KeysPage : public SettingsPage {
public:
    explicit KeysPage(const PageContext& context);

    void refresh() override;

private:
    NumberedList* mtKeys_;
};

} // namespace vexo::front
