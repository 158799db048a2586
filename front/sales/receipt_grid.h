// The grid of the sales screen. It only shows the receipt; the fields are edited in small forms.
#pragma once

#include "front/sales/receipt.h"

#include <QTableView>

namespace vexo::front {

class ReceiptTable;

enum class ReceiptColumn { PLU, Name, VAT, Price, Qty, MU, Discount_p, Discount_s, Dept, Total };

class ReceiptGrid : public QTableView {
public:
    explicit ReceiptGrid(const Receipt& receipt);

    /// Enter, or a double click.
    std::function<void()> OnEnter;
    std::function<void()> OnDoubleClick;

    /// Shows the receipt as it is now. The cursor stays where it is, or goes to a row that was added.
    void refresh();

    /// -1 exactly when the receipt is empty.
    int currentRow() const { return currentIndex().row(); }
    ReceiptColumn currentColumn() const;
    void select(int row, ReceiptColumn column);
    /// The top left corner of the current row's cell, on the display.
    QPoint cellPosition(ReceiptColumn column);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FixDBGridColumnsWidth();

    ReceiptTable* fdmt_SALES_;
};

} // namespace vexo::front
