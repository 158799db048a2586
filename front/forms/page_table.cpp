#include "front/forms/page_table.h"

#include "front/pages/articles/articles_page.h"
#include "front/pages/client_version_page.h"
#include "front/pages/connect_page.h"
#include "front/pages/date_time_page.h"
#include "front/pages/reports/daily_closure_page.h"
#include "front/pages/reports/fiscal_memory_page.h"
#include "front/pages/reports/journal_page.h"
#include "front/pages/reports/other_reports_page.h"
#include "front/pages/reports/validation_page.h"
#include "front/pages/settings/currency_page.h"
#include "front/pages/settings/device_config_page.h"
#include "front/pages/settings/fiscalization_page.h"
#include "front/pages/settings/header_footer_page.h"
#include "front/pages/settings/keys_page.h"
#include "front/pages/settings/list_pages.h"
#include "front/pages/settings/network_page.h"
#include "front/pages/settings/operators_page.h"
#include "front/pages/settings/payments_page.h"
#include "front/pages/settings/print_config_page.h"
#include "front/pages/settings/service_page.h"
#include "front/pages/settings/vat_page.h"
#include "front/pages/status_page.h"
#include "front/pages/transfers/tax_download_page.h"
#include "front/pages/transfers/tax_upload_page.h"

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
    {.make = make<HeaderFooterPage>},
    {.make = make<DeviceConfigPage>},
    {.make = make<PrintConfigPage>},
    {.make = make<VatPage>},
    {.make = make<FiscalizationPage>},
    {.make = make<ServicePage>},
    {.make = make<NetworkPage>},
    {.make = make<ItemGroupsPage>, .onlyFor = Profile::Main},
    {.make = make<DepartmentsPage>, .onlyFor = Profile::Main},
    {.make = make<CurrenciesPage>, .onlyFor = Profile::CurrencyExchange},
    {.make = make<OperatorsPage>},
    {.make = make<PaymentsPage>},
    {.make = make<CurrencyPage>, .onlyFor = Profile::Main},
    {.make = make<MeasureUnitsPage>, .onlyFor = Profile::Main},
    {.make = make<KeysPage>, .onlyFor = Profile::Main},

    // Reports and files
    {.make = make<DailyClosurePage>},
    {.make = make<FiscalMemoryPage>},
    {.make = make<JournalPage>},
    {.make = make<OtherReportsPage>},
    {.make = make<ValidationPage>},
    {.make = make<TaxDownloadPage>, .onlyFor = Profile::Main},
    {.make = make<TaxUploadPage>, .onlyFor = Profile::Main},

    // Articles
    {.make = make<ArticlesPage>, .onlyFor = Profile::Main},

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
