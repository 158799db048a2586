// A cashier at the sales screen of a device that has a few articles.
#pragma once

#include "front/sales/receipt_grid.h"
#include "tests/front/front_rig.h"

namespace vexo::test {

struct Cashier : LoggedInFront {
    using Column = front::ReceiptColumn;

    /// 3.50 at a fixed price.
    static constexpr int tea = 1;
    /// 9.00 at a free price, in group B and measure unit 3.
    static constexpr int cheese = 2;
    /// 0.50 in "Alte taxe".
    static constexpr int deposit = 3;

    /// Opens the screen with these device options switched on.
    explicit Cashier(const QStringList& options = {});

    void openScreen();
    void ringUp(int plu);
    void sellFreely(const QString& name, const QString& vat, const QString& price,
                    const QString& unit = "buc");
    /// Presses the button and answers the number form; a leading "+" or "-" chooses that sign button.
    void enter(const QString& button, const QString& entry);
    /// Enter on the cell, then the entry as above.
    void edit(int row, Column column, const QString& entry);
    void select(int row, Column column);
    void pay(const QString& paymentType, const QString& sum);

    QString shown(int row, Column column) const { return cell("dbgeh_Sales", row, static_cast<int>(column)); }
    int rows() const { return rowCount("dbgeh_Sales"); }
    QString total() const { return text("lb_Total"); }
    /// The amount of the last line "TOTAL" on the paper.
    QString printedTotal() const;
    /// What the device got since the last call, as "48:1|7362|1|", without reads of articles.
    QStringList sent();
    /// Presses the close button.
    bool leaves();

private:
    void willEnter(const QString& entry, bool signedForm);
};

} // namespace vexo::test
