#include "front/sales/value_forms.h"

#include "front/sales/receipt.h"
#include "front/widgets/controls.h"
#include "front/widgets/layouts.h"

#include <QLayout>
#include <QRadioButton>

namespace vexo::front {
namespace {

constexpr int roomAroundText = 32;
constexpr int widestNumberForm = 480;
constexpr int vatFormWidth = 121;

QRadioButton* makeSign(const QString& name, const QString& sign) {
    auto* button = new QRadioButton(sign);
    button->setObjectName(name);
    return button;
}

} // namespace

TfmNumbers::TfmNumbers(QWidget* owner)
    : SmallForm("fmNumbers", owner), ed_Main_(makeEdit("ed_Main", {.text = "0", .alignRight = true})),
      signs_(new QWidget), rbtnMinus_(makeSign("rbtnMinus", "-")),
      chbx_Foreign_(makeCheckBox("chbx_Foreign", "Foreign")) {
    signs_->setLayout(columns({rbtnMinus_, makeSign("rbtnPlus", "+")}));
    signs_->layout()->setContentsMargins({});
    rbtnMinus_->setChecked(true);
    arrange({ed_Main_, signs_, chbx_Foreign_}, "BitBtn1");
}

std::optional<TfmNumbers::Entry> TfmNumbers::ask(const Place& place, const Question& question) {
    ed_Main_->setText(question.text);
    signs_->setVisible(question.withSign);
    chbx_Foreign_->setVisible(question.withForeign);
    ensurePolished();
    const int textWidth = ed_Main_->fontMetrics().horizontalAdvance(question.text) + roomAroundText;
    if (!confirmedAt(place, std::clamp(textWidth, question.width, widestNumberForm)))
        return std::nullopt;
    return Entry{
        .text = ed_Main_->text(), .minus = rbtnMinus_->isChecked(), .foreign = chbx_Foreign_->isChecked()};
}

TfmVAT::TfmVAT(QWidget* owner) : SmallForm("fmVAT", owner), cbx_VAT_(makeCombo("cbx_VAT", vatGroupNames())) {
    cbx_VAT_->setMinimumContentsLength(0);
    arrange({cbx_VAT_}, "BitBtn1");
}

std::optional<QString> TfmVAT::ask(const Place& place) {
    return confirmedAt(place, vatFormWidth) ? std::optional(cbx_VAT_->currentText()) : std::nullopt;
}

} // namespace vexo::front
