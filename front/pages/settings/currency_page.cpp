#include "front/pages/settings/currency_page.h"

#include "front/pages/parameters/rate_edit.h"
#include "front/widgets/controls.h"

namespace vexo::front {
namespace {

constexpr int rateDecimals = 5;

} // namespace

CurrencyPage::CurrencyPage(const PageContext& context) : SettingsPage(context, "tsCurrency", "Currency") {
    auto* group = add(new Group("grpbCurrency"));
    auto* local = group->add("Local:", makeEdit("ledLocalCurrency", {.maxLength = 3}));
    auto* foreign = group->add("Foreign:", makeEdit("ledForeignCurrency", {.maxLength = 3}));
    auto* rate = group->add("Exchange rate:", makeRateEdit("ledExchangeRate", {}, errMsg));
    add(saveButtonRow("bbtnSetCurrency", "Save currency"));

    settings.add({
        {.name = "CurrNameLocal", .binding = asText(local)},
        {.name = "CurrNameForeign", .binding = asText(foreign)},
        {.name = "ExchangeRate", .binding = asShifted(rate, rateDecimals)},
    });
}

void CurrencyPage::refresh() {
    readSettings("readCurrency");
}

} // namespace vexo::front
