// Which pages each form has.
#pragma once

#include "front/pages/page.h"

namespace vexo::front {

/// New pages, as yet without a parent, for the form of the context's profile.
QList<Page*> makePages(const PageContext& context);

} // namespace vexo::front
