// The ways in which a receipt ends: paid and closed, or cancelled.
#include "front/core/data_module.h"
#include "front/sales/till.h"
#include "platform/formats.h"

namespace vexo::front {
namespace {

constexpr int cash = 0;
constexpr int numberingField = 3;
constexpr int linesField = 5;
constexpr int amountField = 6;
constexpr int paidField = 7;
/// Of the day's totals, the sales rather than their VAT.
constexpr const char* sales = "0";

QString sumInType(Decimal sum, int type) {
    return '"' + sum.toString(2) + "\" in " + paymentTypeNames().value(type);
}

} // namespace

void Till::pay(int type, const QString& sum) {
    const Keeping keeping{*this};
    if (foreign_) {
        payOffForeignReceipt(type);
        return;
    }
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
    if (balance->owed() <= 0) {
        OnOwedChange(0);
        closeReceipt(type, balance->amount);
    } else if (const Decimal given = toDecimal(sum, 2); given != 0) {
        paySum(type, given);
    } else {
        offerFullPayment(type, *balance);
    }
}

Answer Till::sendPayment(const DeviceRequest& payment) {
    Answer answer = change(payment);
    explainUnconfirmed(answer, "The device may have taken the payment. Press Pay or Cancel sale, so that the "
                               "screen can ask the device what it has been paid.");
    return answer;
}

void Till::paySum(int type, Decimal sum) {
    if (!StatusUpdate(sendPayment(paymentRequest(type, sum.toString()))))
        return;
    // Until the balance is read, the screen still offers the sum that has just been paid.
    doubt_ = Doubt::Amounts;
    const std::optional<Balance> balance = readBalance();
    if (!balance)
        return;
    doubt_ = Doubt::None;
    OnOwedChange(std::max(balance->owed(), Decimal()));
    if (balance->owed() <= 0)
        closeReceipt(type, balance->amount);
}

void Till::offerFullPayment(int type, const Balance& balance) {
    const Decimal owed = balance.owed();
    if (!ask("Payment sum not specified.\r\nDo you want to pay the full sum " + sumInType(owed, type) + '?',
             "Payment"))
        return;
    const DeviceRequest allInCash{Command::Payment, {QString(), QString()}};
    if (!StatusUpdate(sendPayment(type == cash ? allInCash : paymentRequest(type, owed.toString()))))
        return;
    // Nothing is owed once the device has taken the payment, whether or not the close goes through.
    paid_ = balance.amount;
    OnOwedChange(0);
    closeReceipt(type, balance.amount);
}

void Till::closeReceipt(int type, std::optional<Decimal> amount, const QString& lastPayment) {
    // By the day's total the device tells later whether it made a close whose answer is lost.
    closing_ = Closing{.before = readDayTotal(), .amount = amount};
    // A device that did not answer is sent nothing more; the cashier tries again.
    if (!unanswered_)
        sendClose(type, lastPayment);
    dataM_.nullAirportFields();
}

void Till::sendClose(int type, const QString& lastPayment) {
    // Whether or not the device takes this payment, it closes only a receipt that is fully paid.
    const Answer payment = execute(paymentRequest(type, lastPayment));
    Answer closing = change({Command::CloseReceipt}, Doubt::Closing);
    // Said now, so that the cashier knows it before anything else is sold on the device.
    explainUnconfirmed(closing, "The device may have closed the receipt. Check it before you sell again.");
    // The payment met a dropped connection, so only its message tells the cashier.
    if (closing.heldBack)
        closing = payment;
    if (!StatusUpdate(closing))
        return;
    endReceipt();
    // A row added while the device held a receipt that the screen did not know is for the next receipt.
    receipt_.removePrinted();
}

Till::Balance Till::balanceIn(const Answer& state) {
    return {.amount = toDecimal(state.field(amountField)),
            .paid = toDecimal(state.field(paidField)),
            .numbering = numberingIn(state, numberingField),
            .lines = parseInteger(state.field(linesField))};
}

std::optional<Till::Balance> Till::readBalance() {
    const Answer state = execute({Command::ReceiptState});
    // Stays so when the state is refused, or its amounts are no numbers.
    unread_ = true;
    if (!StatusUpdate(state))
        return std::nullopt;
    const Balance balance = balanceIn(state);
    paid_ = balance.paid;
    unread_ = false;
    return balance;
}

std::optional<Till::DayTotal> Till::readDayTotal() {
    const Answer day = execute({Command::DailyTaxation, {sales}});
    // A refusal only leaves the total unknown, but the cashier has to hear of a call that got no answer.
    if (unanswered_)
        StatusUpdate(day);
    const std::optional<int> zReport = parseInteger(day.field(1));
    if (!day || !zReport)
        return std::nullopt;
    DayTotal total{.zReport = *zReport};
    for (int group = 0; group < vatGroupNames().size(); ++group) {
        const std::optional<Decimal> groupSales = Decimal::parse(day.field(2 + group));
        if (!groupSales)
            return std::nullopt;
        total.sales += *groupSales;
    }
    return total;
}

void Till::cancelSale(int type) {
    const Keeping keeping{*this};
    if (foreign_) {
        cancelForeignReceipt();
        return;
    }
    const Answer state = execute({Command::ReceiptState});
    Balance balance;
    std::optional<Decimal> amount;
    std::optional<Decimal> paid;
    // Unreadable amounts must not stand in the way of cancelling.
    if (StatusUpdate(state)) {
        amount = Decimal::parse(state.field(amountField));
        paid = Decimal::parse(state.field(paidField));
        balance = {.amount = amount.value_or(0), .paid = paid.value_or(0)};
    }
    unread_ = !paid;

    if (dataM_.link.isSet(status::nonFiscalReceiptOpen)) {
        StatusUpdate(execute({Command::CloseNonFiscalReceipt}));
    } else if (dataM_.link.isSet(status::fiscalReceiptOpen)) {
        // Another's receipt, opened since the screen looked: the cashier hears what it holds before anything
        // is done to it.
        if (!pending_ && doubt_ == Doubt::None && amount && paid) {
            foreign_ = balanceIn(state);
            inform(foreignReceiptText(), "Cancel sale");
            return;
        }
        Answer cancelled = change({Command::CancelReceipt}, Doubt::Cancelling);
        // The device may refuse it for a payment begun, whose rest the screen can't offer to pay off unread.
        if (!paid && cancelled.isRefusal())
            cancelled.message += "\r\n" + dataM_.errMsg.msgCancelPaidUnread;
        if (StatusUpdate(cancelled))
            forgetReceipt();
        else if (
            const Decimal owed = std::max(balance.owed(), Decimal());
            // A receipt that is paid in full can't be cancelled either, only closed.
            balance.paid > 0 &&
            ask("Cannot cancel receipt, payment has already started.\r\nDo you want to pay the owed sum " +
                    sumInType(owed, type) + " and close it?",
                "Recovery"))
            closeReceipt(type, amount, owed > 0 ? owed.toString() : "0.00");
        dataM_.nullAirportFields();
    } else if (state && doubtsTheRecord()) {
        settleClosing(numberingIn(state, numberingField));
    } else if (state && pending_) {
        // The device has ended the receipt by itself, as it does when it is restarted.
        forgetReceipt();
        dataM_.nullAirportFields();
    }
}

} // namespace vexo::front
