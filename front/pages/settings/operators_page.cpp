#include "front/pages/settings/operators_page.h"

#include "front/widgets/controls.h"

namespace vexo::front {
namespace {

/// A read fills both edits; the value is the new password.
Binding asPasswordChange(QLineEdit* before, QLineEdit* after) {
    Binding binding = asText(after);
    binding.show = [showBefore = asText(before).show, showAfter = binding.show](const QString& value) {
        return showBefore(value) && showAfter(value);
    };
    return binding;
}

} // namespace

OperatorsPage::OperatorsPage(const PageContext& context)
    : SettingsPage(context, "tsOperators", "Operators"), password_(link) {
    const EditOptions password{.maxLength = 8, .masked = true};
    auto* group = add(new Group("grpbOperator"));
    cbxOperID_ = group->add("Operator ID:", makeCombo("cbxOperID", numberItems(1, operatorCount)));
    auto* name = group->add("Operator name:", makeEdit("ledOperName", {.maxLength = 24}));
    ledOldPass_ = group->add("Old password:", makeEdit("ledOldPass", password));
    auto* newPassword = group->add("New password:", makeEdit("ledNewPass", password));
    group->evenOutFields();
    add(row({actionButton("bbtnReadOper", "Read operator", [this] { readOperator(); }),
             actionButton("bbtnSaveOper", "Save operator", [this] { saveOperator(); })}));

    settings.add({{.name = "OperName", .binding = asText(name), .index = 0}});
    password_.add({{.name = "OperPasw", .binding = asPasswordChange(ledOldPass_, newPassword), .index = 0}});
    connect(cbxOperID_, &QComboBox::currentIndexChanged, this, &OperatorsPage::chooseOperator);
}

void OperatorsPage::connectionChanged(bool connected) {
    SettingsPage::connectionChanged(connected);
    clear();
}

void OperatorsPage::clear() {
    settings.forget();
    password_.forget();
    ledOldPass_->clear();
}

void OperatorsPage::chooseOperator(int index) {
    // What was read is the last operator's, and a save would give it to this one.
    settings.setIndex(index);
    password_.setIndex(index);
    if (!ledOldPass_->isModified())
        ledOldPass_->clear();
}

void OperatorsPage::readOperator() {
    // After a failure, what was typed must not pass for the device's data.
    clear();
    reading([this] {
        if (settings.read())
            password_.read();
    });
}

void OperatorsPage::saveOperator() {
    const std::optional<QString> newPassword = password_.values().first();
    if (!newPassword) {
        saveSettings();
        return;
    }
    checkPassword(ledOldPass_->text());
    checkPassword(*newPassword);
    const QStringList change{QString::number(cbxOperID_->currentIndex() + 1), ledOldPass_->text(),
                             *newPassword};
    checkFields(change);
    // From now on the device checks a change against the new password.
    if (write(settings.collectWrites()) && saveWith(Command::SetOperatorPassword, change))
        ledOldPass_->setText(*newPassword);
}

} // namespace vexo::front
