// Entering and changing the rows of the receipt: each value is asked for in a small form over its cell.
#pragma once

#include "front/sales/receipt_grid.h"
#include "front/sales/value_forms.h"

namespace vexo::front {

class TdataM;

/// A form that is cancelled changes nothing. A text that should be a number and is none throws `Error`.
class RowEditor {
public:
    RowEditor(TdataM& dataM, Receipt& receipt, ReceiptGrid& grid, TfmNumbers& fmNumbers, TfmVAT& fmVAT)
        : dataM_(dataM), receipt_(receipt), grid_(grid), fmNumbers_(fmNumbers), fmVAT_(fmVAT) {}

    void add_FreeSale();
    void add_FreeText();
    /// The field under the grid's cursor, if the row allows it.
    void editField();
    /// For the current row. The form stands beside the button or, without one, over the cell.
    void add_Discount(bool percent, const QWidget* btnPressed = nullptr);

private:
    /// The current row, unless there is none or it is printed.
    std::optional<ReceiptRow> editableRow() const;
    bool askValue(ReceiptRow& row, ReceiptColumn column);
    bool askText(QString& value, ReceiptColumn column, const QString& prompt, int width, int longest);
    bool askNumber(std::optional<Decimal>& value, ReceiptColumn column, int digits);
    std::optional<TfmNumbers::Entry> askOver(ReceiptColumn column, const TfmNumbers::Question& question);
    void inform(const QString& text) const;

    TdataM& dataM_;
    Receipt& receipt_;
    ReceiptGrid& grid_;
    TfmNumbers& fmNumbers_;
    TfmVAT& fmVAT_;
};

} // namespace vexo::front
