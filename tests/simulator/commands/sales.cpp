// Sales, voids and subtotals on the open receipt.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

constexpr qint64 disabledVatRate = 10'002;

enum class AdjustmentType { None, PercentUp, PercentDown, AmountUp, AmountDown };

/// What the type in field `index` and the value after it add to `base`.
Money adjustmentOf(Money base, const Fields& in, int index) {
    const auto type = AdjustmentType(in.integer(index, 0, int(AdjustmentType::AmountDown), 0));
    if (type == AdjustmentType::None)
        return 0;
    const bool down = type == AdjustmentType::PercentDown || type == AdjustmentType::AmountDown;
    const bool percent = type == AdjustmentType::PercentUp || type == AdjustmentType::PercentDown;
    const qint64 value =
        in.decimal(index + 1, 2, 0, percent ? hundredPercent : largestAmount) * (down ? -1 : 1);
    const Money adjustment = percent ? scaled(base, hundredPercent + value, hundredPercent) - base : value;
    require(base + adjustment >= 0, refusal::negativeTurnover);
    return adjustment;
}

void priceSale(Sale& sale, const Fields& in, int adjustmentIndex) {
    const Money amount = scaled(sale.price, sale.quantity, 1000);
    require(amount <= largestAmount, refusal::amountOverflow);
    sale.adjustment = adjustmentOf(amount, in, adjustmentIndex);
    sale.total = amount + sale.adjustment;
}

void printAdjustment(DeviceState& device, Money adjustment) {
    if (adjustment != 0)
        device.print(amountLine(adjustment > 0 ? "  MAJORARE" : "  REDUCERE", adjustment));
}

Reply registerSale(DeviceState& device, Receipt& receipt, const Sale& sale, const QString& unit) {
    require(device.parameters.number("valVat", sale.vatGroup - 1) != disabledVatRate, refusal::forbiddenVat);
    enter(receipt, sale);
    device.print(sale.name);
    device.print(
        columns(QString("  %1 %2 x %3").arg(quantityText(sale.quantity), unit, moneyText(sale.price)),
                moneyText(sale.total - sale.adjustment) + ' ' + vatLetter(sale.vatGroup)));
    printAdjustment(device, sale.adjustment);
    return receiptNumbers(device);
}

Reply voidSale(DeviceState& device, Receipt& receipt, const Sale& sale) {
    require(receipt.subtotalAdjustments.empty(), refusal::cannotDoOperation);
    const auto identity = [](const Sale& s) {
        return std::tie(s.plu, s.name, s.vatGroup, s.price, s.quantity, s.total);
    };
    const auto sold = std::find_if(receipt.sales.begin(), receipt.sales.end(),
                                   [&](const Sale& other) { return identity(other) == identity(sale); });
    require(sold != receipt.sales.end(), refusal::saleNotInReceipt);
    receipt.sales.erase(sold);
    receipt.sums.at(sale.vatGroup - 1) -= sale.total;
    receipt.voids.push_back(sale.total);
    device.print(columns("ANULARE " + sale.name, moneyText(-sale.total) + ' ' + vatLetter(sale.vatGroup)));
    return receiptNumbers(device);
}

Reply sellFreely(DeviceState& device, const Fields& in) {
    Receipt& receipt = receiptTakingSales(device);
    Sale sale{.name = in.requiredText(0),
              .vatGroup = in.integer(1, 1, vatGroupCount),
              .department = in.integer(6, 0, 99, 0),
              .price = qAbs(in.decimal(2, 2, -largestAmount, largestAmount)),
              .quantity = in.quantity(3)};
    priceSale(sale, in, 4);
    if (in.text(2).startsWith('-'))
        return voidSale(device, receipt, sale);
    return registerSale(device, receipt, sale, in.has(7) ? in.text(7) : device.parameters.text("Unit_name"));
}

Reply sellArticle(DeviceState& device, const Fields& in) {
    Receipt& receipt = receiptTakingSales(device);
    const int plu = in.integer(0, -device.model.maxArticles, device.model.maxArticles);
    const auto found = device.articles.find(qAbs(plu));
    require(found != device.articles.end(), refusal::articleNotFound);
    const Article& article = found->second;
    Sale sale{.name = article.name,
              .plu = qAbs(plu),
              .vatGroup = article.vatGroup,
              .department = article.department,
              .itemGroup = article.itemGroup,
              .price = in.money(2, article.price),
              .quantity = in.quantity(1)};
    require(article.priceType != 0 || sale.price == article.price, refusal::priceIsFixed);
    require(article.priceType != 2 || sale.price <= article.price, refusal::priceAboveProgrammed);
    priceSale(sale, in, 3);
    if (plu < 0)
        return voidSale(device, receipt, sale);
    return registerSale(device, receipt, sale, device.parameters.text("Unit_name", article.unit));
}

/// In proportion to the groups' sums, and so that the shares add up exactly.
void spread(Money adjustment, VatSums& sums) {
    Money base = sumOf(sums);
    for (Money& sum : sums) {
        if (sum == 0)
            continue;
        const Money share = scaled(adjustment, sum, base);
        base -= sum;
        adjustment -= share;
        sum += share;
    }
}

Reply subtotal(DeviceState& device, const Fields& in) {
    Receipt& receipt = currentFiscalReceipt(device);
    const bool printed = in.integer(0, 0, 1, 0) == 1;
    const Money adjustment = adjustmentOf(receipt.total(), in, 2);
    require(adjustment == 0 || !receipt.paymentBegun, refusal::paymentBegun);
    require(adjustment == 0 || receipt.total() > 0, refusal::noTransactions);

    if (printed || adjustment != 0)
        device.print(amountLine("SUBTOTAL", receipt.total()));
    if (adjustment != 0) {
        spread(adjustment, receipt.sums);
        receipt.subtotalAdjustments.push_back(adjustment);
        printAdjustment(device, adjustment);
    }
    return Reply{numberText(device.journal.lastNumber() + 1), moneyText(receipt.total())}
           << moneyFields(receipt.sums);
}

} // namespace

Commands saleCommands() {
    return {
        {49, sellFreely, KnownTo::SellingModels},
        {51, subtotal, KnownTo::SellingModels},
        {58, sellArticle, KnownTo::SellingModels},
    };
}

} // namespace vexo::sim
