#include "front/sales/opening_forms.h"

#include "front/core/data_module.h"
#include "front/core/decimal.h"
#include "front/widgets/controls.h"
#include "platform/text.h"

#include <QEvent>

namespace vexo::front {
namespace {

constexpr int narrowFormWidth = 200;
constexpr int airportFormWidth = 260;

/// An edit that shows what it is for while it is empty. The prompt may be longer than any value, so it is no
/// text of the edit, which keeps the value's own limit.
struct Prompt {
    const char* text;
    int longestValue;

    QLineEdit* makeEdit(const QString& name) const {
        QLineEdit* edit = front::makeEdit(name, {.maxLength = longestValue});
        edit->setPlaceholderText(text);
        edit->setToolTip(text);
        edit->setAccessibleName(text);
        return edit;
    }

    /// Trimmed and cut to the limit; empty for the prompt itself.
    QString valueOf(const QLineEdit* edit) const {
        const QString value = trimBlanks(edit->text());
        return value == text ? QString() : value.left(longestValue);
    }
};

constexpr int longestPassword = 8;
constexpr int longestTaxNumber = 18;

constexpr Prompt till{.text = "POS number", .longestValue = 5};
constexpr Prompt boardCard{.text = "Board card number", .longestValue = 10};
constexpr Prompt clientName{.text = "Client name", .longestValue = 20};
constexpr Prompt clientSurname{.text = "Client surname", .longestValue = 20};
constexpr Prompt document{.text = "Document ID", .longestValue = 15};

} // namespace

TfmOperator::TfmOperator(QWidget* owner)
    : SmallForm("fmOperator", owner), cbx_Operator_(makeCombo("cbx_Operator", operatorNames())),
      ed_Pass_(makeEdit("ed_Pass",
                        {.text = defaultOperatorPassword(), .maxLength = longestPassword, .masked = true})),
      ed_POS_(till.makeEdit("ed_POS")) {
    ed_Pass_->setToolTip("Password");
    ed_POS_->installEventFilter(this);
    arrange({cbx_Operator_, ed_Pass_, ed_POS_}, "bbtn_OK", "bbtn_Cancel");
}

void TfmOperator::edit(TOpen_BonRec& opening, const Place& place) {
    if (opening.OperatorID != 0)
        cbx_Operator_->setCurrentIndex(opening.OperatorID - 1);
    if (!opening.OperatorPass.isEmpty())
        ed_Pass_->setText(opening.OperatorPass);
    if (opening.TillNmb != 0)
        showTill(opening.TillNmb);
    if (!confirmedAt(place, narrowFormWidth))
        return;
    checkPassword(ed_Pass_->text());
    opening.TillNmb = toInteger(ed_POS_->text());
    opening.OperatorID = cbx_Operator_->currentIndex() + 1;
    opening.OperatorPass = ed_Pass_->text().left(longestPassword);
}

void TfmOperator::accept() {
    if (ed_POS_->text().isEmpty())
        ed_POS_->setFocus();
    else
        SmallForm::accept();
}

bool TfmOperator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ed_POS_ && event->type() == QEvent::FocusIn && ed_POS_->text().isEmpty())
        showTill(1);
    return SmallForm::eventFilter(watched, event);
}

void TfmOperator::showTill(int number) {
    ed_POS_->setText(QString::number(number));
}

TfmInvoice::TfmInvoice(QWidget* owner)
    : SmallForm("fmInvoice", owner), chbx_Invoice_(makeCheckBox("chbx_Invoice", "Print invoice")),
      ed_TAXN_(makeEdit("ed_TAXN", {.text = "TAX Number", .maxLength = longestTaxNumber})) {
    // Unlike the other prompts this one is a text, which goes to the device when it is left as it is.
    ed_TAXN_->setToolTip("TAX Number");
    arrange({chbx_Invoice_, ed_TAXN_}, "BitBtn1", "BitBtn2");
}

void TfmInvoice::edit(TOpen_BonRec& opening, const Place& place) {
    chbx_Invoice_->setChecked(opening.Invoice);
    if (!opening.TAXN.isEmpty())
        ed_TAXN_->setText(opening.TAXN);
    if (!confirmedAt(place, narrowFormWidth))
        return;
    opening.Invoice = chbx_Invoice_->isChecked();
    opening.TAXN = ed_TAXN_->text().left(longestTaxNumber);
}

TfmAirport::TfmAirport(QWidget* owner)
    : SmallForm("fmAirport", owner), ed_BoardNumber_(boardCard.makeEdit("ed_BoardNumber")),
      ed_ClientName_(clientName.makeEdit("ed_ClientName")),
      ed_ClientSurName_(clientSurname.makeEdit("ed_ClientSurName")),
      cbx_DocType_(makeCombo("cbx_DocType", {"Passport", "Identity card"})),
      ed_DocID_(document.makeEdit("ed_DocID")) {
    arrange({ed_BoardNumber_, ed_ClientName_, ed_ClientSurName_, cbx_DocType_, ed_DocID_}, "bbtn_OK",
            "bbtn_Cancel");
}

void TfmAirport::edit(TOpen_BonRec& opening, const Place& place) {
    ed_BoardNumber_->setText(opening.AirPortID);
    ed_ClientName_->setText(opening.ClientName);
    ed_ClientSurName_->setText(opening.ClientSurname);
    cbx_DocType_->setCurrentIndex(std::max(opening.DocType - 1, 0));
    ed_DocID_->setText(opening.DocID);
    if (!confirmedAt(place, airportFormWidth))
        return;
    opening.AirPortID = boardCard.valueOf(ed_BoardNumber_);
    opening.ClientName = clientName.valueOf(ed_ClientName_);
    opening.ClientSurname = clientSurname.valueOf(ed_ClientSurName_);
    opening.DocType = cbx_DocType_->currentIndex() + 1;
    opening.DocID = document.valueOf(ed_DocID_);
}

void TfmAirport::accept() {
    if (document.valueOf(ed_DocID_).isEmpty())
        ed_DocID_->setFocus();
    else if (boardCard.valueOf(ed_BoardNumber_).isEmpty())
        ed_BoardNumber_->setFocus();
    else
        SmallForm::accept();
}

} // namespace vexo::front
