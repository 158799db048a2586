#include "front/core/errors.h"
#include "front/sales/receipt.h"
#include "tests/support/testing.h"

namespace vexo::front {
namespace {

ReceiptRow sale(const char* price, const char* quantity = "1", const char* percent = "0",
                const char* amount = "0") {
    return {.Price = toDecimal(price),
            .Qty = toDecimal(quantity),
            .Discount_p = toDecimal(percent),
            .Discount_s = toDecimal(amount)};
}

ReceiptRow subtotal(const char* amount) {
    return {.PLU = ReceiptRow::subtotalLine, .SubTotal = toDecimal(amount)};
}

QString totalOf(const QList<ReceiptRow>& rows, std::optional<int> removed = {}) {
    Receipt receipt;
    for (const ReceiptRow& row : rows)
        receipt.append(row);
    if (removed)
        receipt.remove(*removed);
    return receipt.total().toString();
}

TEST(Receipt, RoundsEveryRowToWholeCentsAsTheDeviceDoes) {
    EXPECT_EQ(totalOf({sale("3.333", "3", "-10")}), "9");
    EXPECT_EQ(totalOf({sale("3.333", "3", "0", "-0.5")}), "9.5");
    EXPECT_EQ(totalOf({sale("1.07", "2.5")}), "2.68");
    EXPECT_EQ(totalOf({sale("0.15", "1", "10"), sale("0.15", "1", "10")}), "0.34");
    EXPECT_EQ(totalOf({sale("1.01", "1", "-0.5")}), "1") << "1.00495 must not go up by way of 1.0050";
    EXPECT_EQ(totalOf({{.PLU = ReceiptRow::textLine}, {.PLU = ReceiptRow::freeSale}}), "0");
}

TEST(Receipt, GoesOnFromTheDevicesSubtotalAndTakesAVoidOffItOnce) {
    const QList rows{sale("10"), sale("5"), subtotal("15"), sale("2.5"), subtotal("17"), sale("1")};
    EXPECT_EQ(totalOf(rows), "18");
    EXPECT_EQ(totalOf(rows, 0), "8");
    EXPECT_EQ(totalOf(rows, 3), "15.5");
    EXPECT_EQ(totalOf(rows, 5), "17");
}

TEST(Receipt, RefusesAmountsThatDoNotFit) {
    Receipt receipt;
    receipt.append(sale("2"));
    EXPECT_THROW(receipt.replace(0, sale("99999999999", "99999999999")), Error);
    EXPECT_EQ(receipt.total().toString(), "2");
}

} // namespace
} // namespace vexo::front
