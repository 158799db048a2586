#include "front/pages/settings/print_config_page.h"

#include "front/pages/transfers/logo_group.h"
#include "front/widgets/controls.h"

namespace vexo::front {
namespace {

/// "1" prints the sum in the foreign currency, "2" the rate as well.
Binding asForeignPrint(QCheckBox* sum, QCheckBox* rate) {
    const auto show = [sum, rate](const QString& value) {
        sum->setChecked(value == "1" || value == "2");
        rate->setChecked(value == "2");
        return true;
    };
    const auto value = [sum, rate]() -> QString {
        if (!sum->isChecked())
            return "0";
        return rate->isChecked() ? "2" : "1";
    };
    return {.controls = {sum, rate}, .show = show, .value = value};
}

} // namespace

PrintConfigPage::PrintConfigPage(const PageContext& context)
    : SettingsPage(context, "tsPrintConf", "Print configuration") {
    auto* group = add(new Group("grpbPrintConf"));
    auto* receipts = group->add("Service receipts:", makeCombo("cbxServReceipts", numberItems(0, 9)));
    auto* contrast = group->add("Print contrast:", makeCombo("cbxPrintContrast", numberItems(0, 20), 10));
    auto* barcode = makeCheckBox("chbPrintBarcode", "Print barcode");
    auto* logo = makeCheckBox("chbPrintLogo", "Print logo");
    auto* foreignSum = makeCheckBox("chbAltCurrency", "Print sum in alternative currency");
    auto* rate = makeCheckBox("chbExchangeRate", "Print exchange rate");
    auto* itemCount = makeCheckBox("chbPrintItemsCnt", "Print items count");
    auto* emptyLine = makeCheckBox("chbEmptyLine", "Empty line after total ");
    auto* tallTotal = makeCheckBox("chbDoubleHTotal", "Double height for total");
    auto* boldPayments = makeCheckBox("chbBoldPayments", "Bold payments");
    group->add(columns(
        {stack({barcode, logo, foreignSum, rate}), stack({itemCount, emptyLine, tallTotal, boldPayments})}));
    add(saveButtonRow("bbtnSetParameters"));
    add(new LogoGroup(dataM));

    settings.add({
        {.name = "IntUseReceipts", .binding = asItemNumber(receipts)},
        {.name = "PrnQuality", .binding = asItemIndex(contrast)},
        {.name = "BarcodePrint", .binding = asFlag(barcode)},
        {.name = "LogoPrint", .binding = asFlag(logo)},
        {.name = "ForeignPrint", .binding = asForeignPrint(foreignSum, rate)},
        {.name = "ItemsCount", .binding = asFlag(itemCount)},
        {.name = "EmptyLineAfterTotal", .binding = asFlag(emptyLine)},
        {.name = "DblHeigh_totalinreg", .binding = asFlag(tallTotal)},
        {.name = "Bold_payments", .binding = asFlag(boldPayments)},
    });
}

void PrintConfigPage::refresh() {
    readSettings("Read_deviceParams");
}

} // namespace vexo::front
