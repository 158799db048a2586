// The sales screen, where a cashier builds receipts and prints them on the device. It fills the display and
// can't be left while a receipt is open, but for a sale in doubt, which is kept for when it opens again.
#pragma once

#include "front/sales/opening_forms.h"
#include "front/sales/row_editor.h"
#include "front/sales/till.h"

class QLabel;

namespace vexo::front {

class Button;
class DeviceProfileGroup;

class TfmSales : public QWidget {
public:
    TfmSales(TdataM& dataM, QWidget* owner);

    /// Starts with an empty receipt and reads the device's options and profile. Call it inside an action.
    void readDevice();
    void setUnitNames(const QStringList& names) { till_.unitNames = names; }
    /// Shows the screen modally and returns at once.
    void open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeTopPanel();
    QWidget* makeGridPanel();
    QWidget* makeBottomPanel();
    QWidget* makeSidePanel();
    Button* button(const QString& name, const QString& caption, std::function<void()> handler);
    void run(const QString& name, const std::function<void()>& handler);
    void followTill();
    void awaitPlu();
    /// Tells the cashier why not, or asks, before a sale is left behind.
    bool mayLeave();
    /// No receipt that is open on the device holds the rows, so only the screen has them.
    bool hasRowsOnNoDevice() const { return !till_.sale_Pending() && !receipt_.isEmpty(); }
    bool ask(const QString& text, const QString& caption) const;

    void bbtn_AddPluClick();
    void addRow(void (RowEditor::*add)());
    void bbtn_delRowClick();
    void btn_SetOperatorClick();
    void btn_SetInvoiceClick();
    void btn_SetAirportClick();
    void subtotalWith(DiscountType discount, DiscountType surcharge);
    void bbtnCashInOutClick();
    void bbtn_CancelSaleClick();

    TdataM& dataM_;
    Receipt receipt_;
    Till till_;
    ReceiptGrid* dbgeh_Sales_;
    TfmNumbers fmNumbers_{this};
    TfmVAT fmVAT_{this};
    TfmOperator fmOperator_{this};
    TfmInvoice fmInvoice_{this};
    TfmAirport fmAirport_{this};
    RowEditor editor_;

    QLineEdit* ed_PLU_ = nullptr;
    DeviceProfileGroup* grpbProfile_ = nullptr;
    QLabel* footer_ = nullptr;
    QComboBox* cbxPayType_fiscal_ = nullptr;
    QLineEdit* ed_PaySum_ = nullptr;
    Button* btn_SetOperator_ = nullptr;
    Button* btn_SetInvoice_ = nullptr;
    Button* btn_SetAirport_ = nullptr;
    Button* btn_DiscPercent_ = nullptr;
    Button* btn_DiscSum_ = nullptr;
    Button* btn_Subtotal_ = nullptr;
    Button* bbtnCashInOut_ = nullptr;
};

} // namespace vexo::front
