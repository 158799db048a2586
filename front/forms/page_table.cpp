#include "front/forms/page_table.h"

#include "front/pages/client_version_page.h"
#include "front/pages/connect_page.h"
#include "front/pages/date_time_page.h"
#include "front/pages/status_page.h"

namespace vexo::front {
namespace {

struct PageType {
    Page* (*make)(const PageContext&);
    /// Unset for a page that both forms have.
    std::optional<Profile> onlyFor;
};

template <typename Type>
Page* make(const PageContext& context) {
    return new Type(context);
}

const PageType pageTypes[] = {
    // Settings
    {.make = make<DateTimePage>},

    // Reports and files

    // Articles

    // The frame's own
    {.make = make<StatusPage>},
    {.make = make<ConnectPage>},
    {.make = make<ClientVersionPage>},
};

} // namespace

QList<Page*> makePages(const PageContext& context) {
    QList<Page*> pages;
    for (const PageType& type : pageTypes)
        if (!type.onlyFor || type.onlyFor == context.profile)
            pages.append(type.make(context));
    return pages;
}

} // namespace vexo::front
