#include "front/pages/settings/payments_page.h"

#include "front/widgets/controls.h"

namespace vexo::front {
namespace {

/// For the payments from index 1 on.
constexpr const char* captions[] = {
    "Forbid card",    "Forbid credit",         "Forbid meal vouchers",   "Forbid value tickets",
    "Forbid voucher", "Forbid modern payment", "Forbid cash in advance", "Forbid programmable",
};
constexpr int exchangePaymentCount = 2;

} // namespace

PaymentsPage::PaymentsPage(const PageContext& context) : SettingsPage(context, "tsPayments", "Payments") {
    auto* group = add(new Group("grpbPayments"));
    const int count = isCurrencyForm() ? exchangePaymentCount : std::size(captions);
    for (int index = 1; index <= count; ++index) {
        auto* box = group->add(makeCheckBox("chbPay" + QString::number(index), captions[index - 1]));
        settings.add({{.name = "Payment_forbidden", .binding = asFlag(box), .index = index}});
    }
    if (!isCurrencyForm()) {
        auto* name = group->add("Programmable payment string:",
                                makeEdit("ledPaymentName", {.maxLength = 24, .width = mediumEditWidth}));
        settings.add({{.name = "PayNamePgmbl", .binding = asText(name)}});
    }
    add(saveButtonRow("bbtnSavePayment"));
}

void PaymentsPage::refresh() {
    readSettings("readPayments");
}

} // namespace vexo::front
