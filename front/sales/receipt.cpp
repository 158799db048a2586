#include "front/sales/receipt.h"

namespace vexo::front {
namespace {

constexpr const char* alteTaxe = "Alte taxe";

Decimal runningTotal(const QList<ReceiptRow>& rows) {
    Decimal total;
    for (const ReceiptRow& row : rows) {
        const std::optional<Decimal> amount = row.Total();
        total = amount ? total + *amount : row.SubTotal;
    }
    return total;
}

} // namespace

const QStringList& vatGroupNames() {
    static const QStringList names{"A", "B", "C", "D", "E/N", alteTaxe, "Scutit TVA"};
    return names;
}

bool ReceiptRow::isComplete() const {
    return !isSale() || (!VAT.isEmpty() && Dept && Price && Qty && !MU.isEmpty());
}

std::optional<Decimal> ReceiptRow::Total() const {
    if (!isSale())
        return PLU == textLine ? std::optional(Decimal()) : std::nullopt;
    const Decimal amount = Price.value_or(0).times(Qty.value_or(0), 2);
    return Discount_p != 0 ? amount.percent(Discount_p + 100, 2) : amount + Discount_s;
}

DiscountType ReceiptRow::discountType() const {
    if (Discount_p != 0)
        return Discount_p > 0 ? DiscountType::PercentUp : DiscountType::PercentDown;
    if (Discount_s != 0)
        return Discount_s > 0 ? DiscountType::AmountUp : DiscountType::AmountDown;
    return DiscountType::None;
}

Decimal ReceiptRow::discountValue() const {
    return (Discount_p != 0 ? Discount_p : Discount_s).abs();
}

void ReceiptRow::setDiscount(DiscountType type, Decimal value) {
    using enum DiscountType;
    const Decimal change = type == PercentDown || type == AmountDown ? -value.abs() : value.abs();
    Discount_p = type == PercentUp || type == PercentDown ? change : Decimal();
    Discount_s = type == AmountUp || type == AmountDown ? change : Decimal();
}

int Receipt::printedCount() const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const ReceiptRow& row) { return row.Printed; }));
}

Decimal Receipt::totalOfFirst(int count) const {
    return runningTotal(rows_.mid(0, count));
}

bool Receipt::startsWithAlteTaxe() const {
    const auto sale = std::find_if(rows_.begin(), rows_.end(), std::mem_fn(&ReceiptRow::isSale));
    return sale != rows_.end() && sale->VAT == alteTaxe;
}

bool Receipt::isAllAlteTaxe() const {
    return std::all_of(rows_.begin(), rows_.end(), [](const ReceiptRow& row) { return row.VAT == alteTaxe; });
}

void Receipt::append(const ReceiptRow& row) {
    assign(rows_ + QList{row});
}

void Receipt::replace(int row, const ReceiptRow& value) {
    QList<ReceiptRow> rows = rows_;
    rows[row] = value;
    assign(std::move(rows));
}

void Receipt::remove(int row) {
    QList<ReceiptRow> rows = rows_;
    const Decimal voided = rows.takeAt(row).Total().value_or(0);
    for (auto later = rows.begin() + row; later != rows.end(); ++later)
        if (later->PLU == ReceiptRow::subtotalLine)
            later->SubTotal -= voided;
    assign(std::move(rows));
}

void Receipt::markPrinted(int row) {
    rows_[row].Printed = true;
    unconfirmed_ = false;
    if (OnChange)
        OnChange();
}

void Receipt::removePrinted() {
    assign(rows_.mid(printedCount()));
}

void Receipt::markNotPrinted() {
    QList<ReceiptRow> rows = rows_;
    for (ReceiptRow& row : rows)
        row.Printed = false;
    assign(std::move(rows));
    unconfirmed_ = !rows_.isEmpty();
}

void Receipt::assign(QList<ReceiptRow> rows) {
    // Throws here for amounts that don't fit, rather than later while the grid paints.
    runningTotal(rows);
    rows_ = std::move(rows);
    // Rows that a receipt holds again, or none at all, are no sale in doubt.
    if (rows_.isEmpty() || printedCount() > 0)
        unconfirmed_ = false;
    if (OnChange)
        OnChange();
    if (OnTotalChange)
        OnTotalChange();
}

} // namespace vexo::front
