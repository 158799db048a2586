// What the currency-exchange printers have in place of sales.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

/// Exchange rates have four decimals.
constexpr qint64 rateUnit = 10'000;
constexpr Quantity quantityPerHundredth = 10;

struct Totals {
    Tally turnover;
    Tally commission;
    Money foreignAmount = 0;
};

/// Of one currency, or of all when it is empty.
Totals totalsOf(const std::vector<Sale>& exchanges, const QString& currency = {}) {
    Totals totals;
    for (const Sale& exchange : exchanges) {
        if (!currency.isEmpty() && exchange.name != currency)
            continue;
        totals.turnover.add(exchange.total);
        totals.foreignAmount += exchange.quantity / quantityPerHundredth;
        if (exchange.adjustment != 0)
            totals.commission.add(qAbs(exchange.adjustment));
    }
    return totals;
}

/// Commissions are taxed in group A.
Tally taxOn(const DeviceState& device, const Tally& commission) {
    return {commission.count, sumOf(vatIn(device, {commission.sum}))};
}

Reply exchangeCurrency(DeviceState& device, const Fields& in) {
    Receipt& receipt = receiptTakingSales(device);
    const QString currency = in.requiredText(0);
    const qint64 rate = in.decimal(1, 4, 0, 999'999'999);
    const qint64 multiplier = in.integer(2, 1, INT_MAX);
    const Money foreignAmount = in.decimal(3, 2, 1, 99'999'999, 100);
    const Money amount = scaled(foreignAmount, rate, multiplier * rateUnit);
    require(amount <= largestAmount, refusal::amountOverflow);
    const std::array<Money, 3> commissionByType = {0, scaled(amount, in.money(5, 0), hundredPercent),
                                                   in.money(5, 0)};
    const Money commission = commissionByType.at(in.integer(4, 0, 2, 0));
    const Money adjustment = isPurchase(device, receipt) ? -commission : commission;
    require(amount + adjustment >= 0, refusal::negativeTurnover);

    enter(receipt, {.name = currency,
                    .quantity = foreignAmount * quantityPerHundredth,
                    .adjustment = adjustment,
                    .total = amount + adjustment});
    device.print(
        amountLine(QString("%1 %2 x %3").arg(moneyText(foreignAmount), currency, in.text(1)), amount));
    if (commission != 0)
        device.print(amountLine("  COMISION", adjustment));
    return receiptNumbers(device);
}

Reply readCurrency(DeviceState& device, const Fields& in) {
    const Totals bought = totalsOf(device.day.purchases, in.requiredText(0));
    const Totals sold = totalsOf(device.day.sales, in.text(0));
    return moneyFields(
        std::array{bought.foreignAmount, bought.commission.sum, sold.foreignAmount, sold.commission.sum});
}

Reply readCurrentExchange(DeviceState& device, const Fields&) {
    const Receipt& receipt = currentFiscalReceipt(device);
    const QString currency = receipt.sales.empty() ? QString() : receipt.sales.back().name;
    const Totals totals = totalsOf(receipt.sales, currency);
    return {isPurchase(device, receipt) ? "0" : "1", currency, moneyText(totals.foreignAmount),
            moneyText(totals.commission.sum)};
}

Reply readDailyExchanges(DeviceState& device, const Fields& in) {
    const Totals bought = totalsOf(device.day.purchases);
    const Totals sold = totalsOf(device.day.sales);
    switch (in.integer(0, 0, 5, 0)) {
    case 1:
        return tallyFields({bought.turnover});
    case 2:
        return tallyFields({sold.turnover});
    case 3:
        return tallyFields({bought.commission, sold.commission, taxOn(device, bought.commission),
                            taxOn(device, sold.commission)});
    default:
        return readDailyTotals(device, in);
    }
}

} // namespace

Reply commissionTotals(const DeviceState& device) {
    const Tally buying = totalsOf(device.day.purchases).commission;
    const Tally selling = totalsOf(device.day.sales).commission;
    const Money buyingTax = taxOn(device, buying).sum;
    const Money sellingTax = taxOn(device, selling).sum;
    return moneyFields(std::array{buying.sum, selling.sum, buyingTax, sellingTax, buyingTax + sellingTax});
}

Commands exchangeCommands() {
    return {
        {49, exchangeCurrency, KnownTo::ExchangePrinters},
        {88, readCurrency, KnownTo::ExchangePrinters},
        {103, readCurrentExchange, KnownTo::ExchangePrinters},
        {110, readDailyExchanges, KnownTo::ExchangePrinters},
    };
}

} // namespace vexo::sim
