// The ways in which a receipt ends: paid and closed, or cancelled.
#include "front/core/data_module.h"
#include "front/sales/till.h"

namespace vexo::front {
namespace {

constexpr int cash = 0;
constexpr int numberingField = 3;
constexpr int amountField = 6;
constexpr int paidField = 7;

QString sumInType(Decimal sum, int type) {
    return '"' + sum.toString(2) + "\" in " + paymentTypeNames().value(type);
}

} // namespace

void Till::pay(int type, const QString& sum) {
    if (!checkFirstAltetaxe() || receipt_.isEmpty())
        return;
    if (receipt_.isAllAlteTaxe()) {
        alert(dataM_.errMsg.msgErrAlteTaxe);
        return;
    }
    if (!bringDeviceUpToDate())
        return;
    const std::optional<Balance> balance = readBalance();
    if (!balance)
        return;
    if (balance->owed() <= 0)
        closeReceipt(type);
    else if (const Decimal given = toDecimal(sum, 2); given != 0)
        paySum(type, given);
    else
        offerFullPayment(type, balance->owed());
}

void Till::paySum(int type, Decimal sum) {
    if (!StatusUpdate(change(paymentRequest(type, sum.toString()))))
        return;
    // Until the balance is read, the screen still offers the sum that has just been paid.
    doubt_ = Doubt::Amounts;
    const std::optional<Balance> balance = readBalance();
    if (!balance)
        return;
    doubt_ = Doubt::None;
    if (balance->owed() <= 0)
        closeReceipt(type);
    else
        OnPartlyPaid(balance->owed());
}

void Till::offerFullPayment(int type, Decimal owed) {
    if (!ask("Payment sum not specified.\r\nDo you want to pay the full sum " + sumInType(owed, type) + '?',
             "Payment"))
        return;
    const DeviceRequest allInCash{Command::Payment, {QString(), QString()}};
    if (StatusUpdate(change(type == cash ? allInCash : paymentRequest(type, owed.toString()))))
        closeReceipt(type);
}

void Till::closeReceipt(int type, const QString& lastPayment) {
    // Whether or not the device takes this payment, it closes only a receipt that is fully paid.
    const Answer payment = execute(paymentRequest(type, lastPayment));
    Answer closing = change({Command::CloseReceipt}, Doubt::Closing);
    // Said now, because the screen won't remember the receipt if the cashier has to leave it and reconnect.
    if (unanswered_ && !closing.heldBack)
        closing.message += "\r\nThe device may have closed the receipt. Check it before you sell again.";
    // The payment met a dropped connection, so only its message tells the cashier.
    if (closing.heldBack)
        closing = payment;
    if (StatusUpdate(closing))
        forgetReceipt();
    dataM_.nullAirportFields();
}

std::optional<Till::Balance> Till::readBalance() {
    const Answer state = execute({Command::ReceiptState});
    if (!StatusUpdate(state))
        return std::nullopt;
    const Balance balance{.amount = toDecimal(state.field(amountField)),
                          .paid = toDecimal(state.field(paidField)),
                          .numbering = numberingIn(state, numberingField)};
    paid_ = balance.paid;
    return balance;
}

void Till::cancelSale(int type) {
    const Answer state = execute({Command::ReceiptState});
    Balance balance;
    // Unreadable amounts must not stand in the way of cancelling.
    if (StatusUpdate(state))
        balance = {.amount = Decimal::parse(state.field(amountField)).value_or(0),
                   .paid = Decimal::parse(state.field(paidField)).value_or(0)};

    if (dataM_.link.isSet(status::nonFiscalReceiptOpen)) {
        StatusUpdate(execute({Command::CloseNonFiscalReceipt}));
    } else if (dataM_.link.isSet(status::fiscalReceiptOpen)) {
        if (StatusUpdate(change({Command::CancelReceipt}, Doubt::Cancelling)))
            forgetReceipt();
        else if (
            const Decimal owed = std::max(balance.owed(), Decimal());
            // A receipt that is paid in full can't be cancelled either, only closed.
            balance.paid > 0 &&
            ask("Cannot cancel receipt, payment has already started.\r\nDo you want to pay the owed sum " +
                    sumInType(owed, type) + " and close it?",
                "Recovery"))
            closeReceipt(type, owed > 0 ? owed.toString() : "0.00");
        dataM_.nullAirportFields();
    } else if (state && doubt_ == Doubt::Closing) {
        settleClosing(numberingIn(state, numberingField));
    } else if (state && pending_) {
        // The device has ended the receipt by itself, as it does when it is restarted.
        forgetReceipt();
        dataM_.nullAirportFields();
    }
}

} // namespace vexo::front
