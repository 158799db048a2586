// Getting back in step with a device that has not confirmed a change. Its status and amounts tell whether it
// made the change, so that nothing is sent twice and no recorded sale is taken for a failed one.
#include "front/core/data_module.h"
#include "front/sales/till.h"

namespace vexo::front {

bool Till::settleDoubt() {
    if (doubt_ == Doubt::None)
        return true;
    const Decimal paidBefore = paid_;
    const std::optional<Balance> balance = readBalance();
    if (!balance)
        return false;
    const bool open = dataM_.link.isSet(status::fiscalReceiptOpen);

    if (doubt_ == Doubt::Opening) {
        endReceipt();
        // An open receipt that has sales already is not the one that was asked for.
        setPending(open && balance->amount == 0);
        return true;
    }
    if (doubt_ == Doubt::Closing && !open) {
        acknowledgeClosing();
        return false;
    }
    return settleAmounts(*balance, paidBefore);
}

bool Till::settleAmounts(const Balance& balance, Decimal paidBefore) {
    const int printed = receipt_.printedCount();
    // Once a payment is in, the device takes no more rows and no cancellation: the receipt can only be paid
    // off.
    if (balance.paid == 0 && balance.amount != receipt_.totalOfFirst(printed)) {
        if (balance.amount != receipt_.totalOfFirst(printed + 1)) {
            alert("The receipt in the device differs from the screen. Please cancel the sale.");
            return false;
        }
        receipt_.markPrinted(printed);
    }
    doubt_ = Doubt::None;
    if (balance.paid == paidBefore || balance.owed() <= 0)
        return true;
    OnPartlyPaid(balance.owed());
    inform("The last payment has reached the device. Still owed: " + balance.owed().toString(2), "Payment");
    return false;
}

void Till::acknowledgeClosing() {
    endReceipt();
    // Rows that were added since belong to the next receipt.
    receipt_.removePrinted();
    inform("The device has closed the last receipt. That sale is recorded; do not enter it again.",
           "Payment");
}

} // namespace vexo::front
