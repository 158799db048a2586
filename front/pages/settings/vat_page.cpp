#include "front/pages/settings/vat_page.h"

#include "front/core/errors.h"
#include "front/pages/parameters/rate_edit.h"
#include "front/widgets/controls.h"
#include "platform/formats.h"

#include <memory>

namespace vexo::front {
namespace {

// Rates in hundredths of a percent. The device gives these three a meaning of their own.
constexpr int firstLockedRate = 10'000;
constexpr int lastLockedRate = 10'001;
constexpr int disabledRate = 10'002;

constexpr int disabledItem = 0;
constexpr int enabledItem = 1;
/// The groups after these can't be changed.
constexpr int programmableGroups = 5;
/// "E/N" and "Alte Taxe", all that is left to a user who is not registered for VAT.
constexpr int groupsWithoutVat[] = {4, 5};

QString percentText(int rate) {
    return Decimal::fromUnits(qint64{rate} * 100).toString(2);
}

void showRate(QComboBox* state, QLineEdit* edit, int rate) {
    const bool disabled = rate == disabledRate;
    const bool locked = rate == firstLockedRate || rate == lastLockedRate;
    state->setCurrentIndex(disabled ? disabledItem : enabledItem);
    state->setEnabled(!locked);
    const int shownRate = locked ? firstLockedRate : rate;
    edit->setText(percentText(disabled ? 0 : shownRate));
    edit->setEnabled(!disabled && !locked);
}

/// Reads hundredths, but gives percent, which is what the command for the rates takes.
Binding asRate(QComboBox* state, QLineEdit* edit) {
    const auto rateRead = std::make_shared<int>();
    const auto show = [state, edit, rateRead](const QString& value) {
        *rateRead = parseInteger(value).value_or(disabledRate);
        showRate(state, edit, *rateRead);
        return true;
    };
    const auto value = [state, edit, rateRead] {
        if (state->currentIndex() == disabledItem)
            return percentText(disabledRate);
        // The two locked rates look alike, but the device tells them apart.
        return edit->isEnabled() ? edit->text() : percentText(*rateRead);
    };
    return {.controls = {state, edit}, .show = show, .value = value};
}

} // namespace

VatPage::VatPage(const PageContext& context) : SettingsPage(context, "tsVATs", "VATs") {
    const QStringList labels{"A", "B", "C", "D", "E/N", "Alte Taxe", "Scutit TVA"};
    auto* box = add(new Group("grpbVATs"));
    for (int index = 0; index < (isCurrencyForm() ? 1 : labels.size()); ++index) {
        const QString number = QString::number(index + 1);
        QComboBox* state = makeCombo("cbxVAT" + number, {"Disabled", "Enabled"});
        QLineEdit* rate = makeRateEdit("edVAT_" + number, percentText(0), errMsg);
        rate->setEnabled(false);
        connect(state, &QComboBox::activated, rate,
                [rate](int item) { rate->setEnabled(item != disabledItem); });
        box->addRow(labels[index], {state, rate, makeLabel({}, "%")});
        groups_.append({.state = state, .rate = rate});
        settings.add({{.name = "valVat", .binding = asRate(state, rate), .index = index}});
    }
    bbtnSetVAT_ = actionButton("bbtnSetVAT", "Save VATs", [this] {
        saveWith(Command::SetVatRates, asWhole(settings.values().mid(0, programmableGroups)));
    });
    add(row({bbtnSetVAT_}));
}

void VatPage::refresh() {
    prefixed(exceptionText("readVATs", {}), [this] { reading([this] { readVATs(); }); });
}

void VatPage::readVATs() {
    bool registered = true;
    if (!isCurrencyForm()) {
        const Answer answer = link.readParameter("UserIsVatRegistered");
        registered = !answer || answer.value() == "1";
    }
    bbtnSetVAT_->setAvailable(registered);
    if (!registered)
        showUnregistered();
    else if (isCurrencyForm() || !link.isLost())
        settings.read();
}

void VatPage::showUnregistered() {
    settings.forget();
    for (const TaxGroup& group : groups_)
        group.state->setEnabled(false);
    for (const int index : groupsWithoutVat)
        showRate(groups_[index].state, groups_[index].rate, firstLockedRate);
}

} // namespace vexo::front
