// What the client version shows in place of a page that is meant for service technicians.
#pragma once

#include "front/pages/page.h"

namespace vexo::front {

class ClientVersionPage : public Page {
public:
    explicit ClientVersionPage(const PageContext& context);
};

} // namespace vexo::front
