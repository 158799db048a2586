// The small forms for the data that opens a receipt: the cashier, the invoice client and the airport client.
// Each shows its part of the record and changes it only when it ends with OK.
#pragma once

#include "front/sales/small_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vexo::front {

struct TOpen_BonRec;

class TfmOperator : public SmallForm {
public:
    explicit TfmOperator(QWidget* owner);

    /// Throws for a POS number that is none and for a password that can't be sent. Whether the password is
    /// right, the device decides when the receipt is opened.
    void edit(TOpen_BonRec& opening, const Place& place);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTill(int number);

    QComboBox* cbx_Operator_;
    QLineEdit* ed_Pass_;
    QLineEdit* ed_POS_;
};

class TfmInvoice : public SmallForm {
public:
    explicit TfmInvoice(QWidget* owner);

    void edit(TOpen_BonRec& opening, const Place& place);

private:
    QCheckBox* chbx_Invoice_;
    QLineEdit* ed_TAXN_;
};

class TfmAirport : public SmallForm {
public:
    explicit TfmAirport(QWidget* owner);

    void edit(TOpen_BonRec& opening, const Place& place);

    /// Only with a board card number and a document.
    void accept() override;

private:
    QLineEdit* ed_BoardNumber_;
    QLineEdit* ed_ClientName_;
    QLineEdit* ed_ClientSurName_;
    QComboBox* cbx_DocType_;
    QLineEdit* ed_DocID_;
};

} // namespace vexo::front
