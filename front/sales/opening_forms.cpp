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

/// An edit that shows what it is for until something is entered.
struct Prompt {
    const char* text;
    int longestValue;

    QLineEdit* makeEdit(const QString& name) const {
        QLineEdit* edit = front::makeEdit(name);
        edit->setToolTip(text);
        edit->setAccessibleName(text);
        show(edit, {});
        // The prompt may be longer than a value, so the limit holds from the first keystroke on.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, longest = longestValue] {
            if (edit->maxLength() != longest)
                edit->setMaxLength(longest);
        });
        return edit;
    }

    void show(QLineEdit* edit, const QString& value) const {
        const QString shown = value.isEmpty() ? text : value;
        edit->setMaxLength(std::max(longestValue, static_cast<int>(shown.size())));
        edit->setText(shown);
    }

    QString valueOf(const QLineEdit* edit) const {
        const QString value = trimBlanks(edit->text());
        return value == text ? QString() : value;
    }
};

constexpr Prompt till{.text = "POS number", .longestValue = 5};
constexpr Prompt taxNumber{.text = "TAX Number", .longestValue = 18};
constexpr Prompt boardCard{.text = "Board card number", .longestValue = 10};
constexpr Prompt clientName{.text = "Client name", .longestValue = 20};
constexpr Prompt clientSurname{.text = "Client surname", .longestValue = 20};
constexpr Prompt document{.text = "Document ID", .longestValue = 15};

} // namespace

TfmOperator::TfmOperator(QWidget* owner)
    : SmallForm("fmOperator", owner), cbx_Operator_(makeCombo("cbx_Operator", operatorNames())),
      ed_Pass_(makeEdit("ed_Pass", {.text = defaultOperatorPassword(), .maxLength = 8, .masked = true})),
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
    opening.OperatorPass = ed_Pass_->text();
}

void TfmOperator::accept() {
    if (ed_POS_->text() == till.text)
        ed_POS_->setFocus();
    else
        SmallForm::accept();
}

bool TfmOperator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ed_POS_ && event->type() == QEvent::FocusIn && ed_POS_->text() == till.text)
        showTill(1);
    return SmallForm::eventFilter(watched, event);
}

void TfmOperator::showTill(int number) {
    till.show(ed_POS_, QString::number(number));
}

TfmInvoice::TfmInvoice(QWidget* owner)
    : SmallForm("fmInvoice", owner), chbx_Invoice_(makeCheckBox("chbx_Invoice", "Print invoice")),
      ed_TAXN_(taxNumber.makeEdit("ed_TAXN")) {
    arrange({chbx_Invoice_, ed_TAXN_}, "BitBtn1", "BitBtn2");
}

void TfmInvoice::edit(TOpen_BonRec& opening, const Place& place) {
    chbx_Invoice_->setChecked(opening.Invoice);
    if (!opening.TAXN.isEmpty())
        ed_TAXN_->setText(opening.TAXN);
    if (!confirmedAt(place, narrowFormWidth))
        return;
    opening.Invoice = chbx_Invoice_->isChecked();
    opening.TAXN = ed_TAXN_->text();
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
    boardCard.show(ed_BoardNumber_, opening.AirPortID);
    clientName.show(ed_ClientName_, opening.ClientName);
    clientSurname.show(ed_ClientSurName_, opening.ClientSurname);
    cbx_DocType_->setCurrentIndex(std::max(opening.DocType - 1, 0));
    document.show(ed_DocID_, opening.DocID);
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
