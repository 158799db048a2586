// Paying a receipt, and putting cash into the drawer or taking it out.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

constexpr int foreignCurrency = 9;
/// The exchange rate is kept in hundred-thousandths.
constexpr qint64 rateUnit = 100'000;

QString paymentName(const DeviceState& device, int type) {
    const QStringList names = {"NUMERAR",
                               "CARD",
                               "CREDIT",
                               "TICHETE MASA",
                               "TICHETE VALORICE",
                               "VOUCHER",
                               "PLATA MODERNA",
                               "AVANS",
                               device.parameters.text("PayNamePgmbl"),
                               device.parameters.text("CurrNameForeign")};
    return names.at(type);
}

/// An empty or zero amount pays all that is still owed.
Reply pay(DeviceState& device, const Fields& in) {
    Receipt& receipt = currentFiscalReceipt(device);
    const int type = in.integer(0, 0, paymentTypeCount - 1, 0);
    const Money given = in.money(1, 0);
    const Money owed = std::max<Money>(0, receipt.total() - receipt.paid());
    require(!receipt.sales.empty() || !receipt.voids.empty(), refusal::noTransactions);
    require(device.parameters.number("Payment_forbidden", type) == 0, refusal::forbiddenPayment);
    require(given == 0 || owed > 0 || !receipt.paymentBegun, refusal::cannotDoOperation);

    const bool foreign = type == foreignCurrency;
    const Money value = foreign ? scaled(given, device.parameters.number("ExchangeRate"), rateUnit) : given;
    const Money amount = given == 0 ? owed : value;
    if (!receipt.paymentBegun)
        printLines(device, {separatingLine(), amountLine("TOTAL", receipt.total())});
    if (amount > 0)
        device.print(amountLine(paymentName(device, type), amount));
    receipt.paymentBegun = true;
    receipt.payments[type] += amount;
    if (foreign)
        device.day.foreign.cash += given;

    const Money balance = receipt.paid() - receipt.total();
    return {balance < 0 ? "D" : "R", moneyText(qAbs(balance))};
}

/// An amount of zero only asks for the sums.
Reply moveCash(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    const int operation = in.integer(0, 0, 3);
    const Money amount = in.money(1, 0);
    const bool foreign = operation >= 2;
    const bool out = operation % 2 == 1;
    Day::Drawer& drawer = foreign ? device.day.foreign : device.day.local;
    if (amount > 0) {
        require(!out || amount <= drawer.cash, refusal::noCash);
        drawer.cash += out ? -amount : amount;
        (out ? drawer.out : drawer.in).add(amount);
        issueDocument(device, DocumentType::CashInOut, out ? "RETRAGERE" : "DEPUNERE",
                      {amountLine(paymentName(device, foreign ? foreignCurrency : 0), amount)});
    }
    return {moneyText(drawer.cash), moneyText(drawer.in.sum), moneyText(drawer.out.sum)};
}

} // namespace

Commands paymentCommands() {
    return {{53, pay}, {70, moveCash}};
}

} // namespace vexo::sim
