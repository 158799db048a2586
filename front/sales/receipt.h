// The receipt under construction and its arithmetic. It knows neither widgets nor the device.
#pragma once

#include "front/core/decimal.h"

#include <QStringList>

#include <functional>

namespace vexo::front {

/// The device's VAT groups, from group 1 on.
const QStringList& vatGroupNames();

/// The values are the device's.
enum class DiscountType { None, PercentUp, PercentDown, AmountUp, AmountDown };

struct ReceiptRow {
    /// What `PLU` holds in a row that is no article.
    static constexpr int freeSale = -1;
    static constexpr int textLine = -2;
    static constexpr int subtotalLine = -3;

    static constexpr int longestName = 72;
    static constexpr int longestUnit = 6;

    int PLU = freeSale;
    QString Name;
    QString VAT;
    std::optional<int> Dept = 0;
    std::optional<Decimal> Price;
    /// 0 for a fixed price.
    int PriceType = 0;
    std::optional<Decimal> Qty;
    QString MU;
    /// A percentage or an amount, never both. Below 0 it is a discount, above 0 a surcharge.
    Decimal Discount_p;
    Decimal Discount_s;
    bool Printed = false;
    /// Of a subtotal row: the receipt's total up to it, as the device has it.
    Decimal SubTotal;

    bool isArticle() const { return PLU > 0; }
    bool isSale() const { return PLU >= freeSale; }
    /// A sale has every value that printing needs.
    bool isComplete() const;
    /// In whole cents, as it is printed. Nothing for a subtotal row.
    std::optional<Decimal> Total() const;

    DiscountType discountType() const;
    Decimal discountValue() const;
    /// The type alone gives the sign.
    void setDiscount(DiscountType type, Decimal value);
};

class Receipt {
public:
    /// Any row has changed.
    std::function<void()> OnChange;
    /// Follows `OnChange`, except when a row was merely printed.
    std::function<void()> OnTotalChange;

    const QList<ReceiptRow>& rows() const { return rows_; }
    const ReceiptRow& at(int row) const { return rows_.at(row); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    /// Rows are printed in order, so this is also the position of the first one that is not.
    int printedCount() const;
    /// The rows were on a receipt that the device ended without confirming that it recorded them, and none
    /// has been printed since: the customer may have paid for them.
    bool isUnconfirmedSale() const { return unconfirmed_; }

    /// It starts anew at every subtotal row, from the device's figure.
    Decimal total() const { return totalOfFirst(size()); }
    Decimal totalOfFirst(int count) const;

    bool startsWithAlteTaxe() const;
    /// Text and subtotal rows count as another group.
    bool isAllAlteTaxe() const;

    /// Both throw `Error`, with nothing changed, when the total would not fit.
    void append(const ReceiptRow& row);
    void replace(int row, const ReceiptRow& value);
    /// A printed row has been voided on the device, so the subtotals after it go down by its total.
    void remove(int row);
    void markPrinted(int row);
    void removePrinted();
    /// The device has lost the receipt, so every row is to be printed again.
    void markNotPrinted();
    void clear() { assign({}); }

private:
    void assign(QList<ReceiptRow> rows);

    QList<ReceiptRow> rows_;
    bool unconfirmed_ = false;
};

} // namespace vexo::front
