#include "front/pages/articles/range_dialog.h"

#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "front/link/device_link.h"
#include "front/widgets/controls.h"
#include "front/widgets/layouts.h"
#include "platform/formats.h"

#include <QLayout>
#include <QPushButton>

namespace vexo::front {
namespace {

constexpr QPoint offsetInMainForm(225, 200);

QLineEdit* makePluEdit(const QString& name, const QString& text) {
    QLineEdit* edit = makeEdit(name, {.text = text, .maxLength = 6, .alignRight = true});
    checkOnLeaving(edit, [](const QString& typed) {
        return parseInteger(typed).value_or(-1) < 0 ? "You cant enter text or negative numbers." : QString();
    });
    return edit;
}

} // namespace

TfmSelect::TfmSelect(const DeviceLink& link, QWidget* owner) : QDialog(owner), link_(link) {
    setObjectName("fmSelect");
    setWindowTitle("Range");
    auto* numbers = new Group("grpbRange");
    ledFromPLU_ = numbers->add("From PLU:", makePluEdit("ledFromPLU", "1"));
    ledToPLU_ = numbers->add("To PLU:", makePluEdit("ledToPLU", "100"));

    auto* ok = new QPushButton("OK");
    ok->setObjectName("bbtnReadItems");
    connect(ok, &QPushButton::clicked, this, &TfmSelect::accept);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("bbtnCancel");
    // Taking the focus would have a half-typed number checked first.
    cancel->setFocusPolicy(Qt::TabFocus);
    connect(cancel, &QPushButton::clicked, this, &TfmSelect::reject);

    setLayout(stack({numbers, columns({ok, cancel})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ok->setDefault(true);
}

std::optional<PluRange> TfmSelect::ask() {
    move(parentWidget()->window()->pos() + offsetInMainForm);
    ledFromPLU_->setFocus();
    ledFromPLU_->selectAll();
    return exec() == Accepted ? std::optional(range()) : std::nullopt;
}

void TfmSelect::accept() {
    try {
        const auto [from, to] = range();
        const int highest = link_.MaxProgrammablePLU();
        if (to < from)
            refuse("FromID cannot be greater than ToID", ledFromPLU_);
        else if (to > highest)
            refuse("ToID cannot be greater than " + QString::number(highest), ledToPLU_);
        else if (from < 0)
            ledToPLU_->setFocus(); // Enter has bypassed the check on leaving
        else
            QDialog::accept();
    } catch (const Error& error) {
        showMessage(error.what());
    }
}

PluRange TfmSelect::range() const {
    return {.first = toInteger(ledFromPLU_->text()), .last = toInteger(ledToPLU_->text())};
}

void TfmSelect::refuse(const QString& message, QLineEdit* edit) {
    showInfo(this, message);
    edit->setFocus();
}

} // namespace vexo::front
