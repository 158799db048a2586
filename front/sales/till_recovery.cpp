// Getting back in step with a device that has not confirmed a change. Its status and amounts tell whether it
// made the change, so that nothing is sent twice and no recorded sale is taken for a failed one.
#include "front/core/data_module.h"
#include "front/sales/till.h"
#include "platform/formats.h"

namespace vexo::front {
namespace {

QString foreignReceiptClosed(int document) {
    return QString(
               "The device has closed the receipt DOC %1. Its sales are recorded; do not enter them again.")
        .arg(document);
}

} // namespace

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
        if (pending_)
            opened_ = openingOf(balance->numbering);
        return true;
    }
    if (doubtsTheRecord() && !open) {
        settleClosing(balance->numbering);
        return false;
    }
    if (doubt_ == Doubt::Cancelling && !open) {
        acknowledgeCancelling();
        return false;
    }
    if (doubt_ == Doubt::Voiding)
        return settleVoiding(*balance);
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
    OnOwedChange(balance.owed());
    inform("The last payment has reached the device. Still owed: " + balance.owed().toString(2), "Payment");
    return false;
}

void Till::settleClosing(const Numbering& now) {
    const Verdict verdict = verdictOn(now);
    if (verdict == Verdict::Unreadable) {
        // The doubt stays, for the next press to ask again. A call that got no answer has said so already.
        if (!unanswered_)
            inform(dataM_.errMsg.msgSaleRecordUnread, "Payment");
        return;
    }
    if (verdict == Verdict::Recorded) {
        acknowledgeClosing();
        return;
    }
    QString message = dataM_.errMsg.msgSaleNotRecorded;
    if (verdict == Verdict::Unknown)
        message = adviceOnUnknown(now);
    else if (verdict == Verdict::AnotherDevice)
        message = adviceOnAnotherDevice();
    const int voided = voidedRow_;
    endReceipt();
    // The rows stay, for the next Pay to sell on a new receipt, but for one whose void the cashier asked for.
    if (voided >= 0 && voided < receipt_.size())
        receipt_.remove(voided);
    receipt_.markNotPrinted();
    inform(message, "Payment");
}

Till::Verdict Till::verdictOn(const Numbering& now) {
    if (!opened_)
        return Verdict::Unknown;
    const Opening device = openingOf(now);
    // As the engine tells devices apart: one without a serial number by its fiscal-memory number.
    const auto isNumbered = [](const Opening& opening) {
        return !opening.serialNumber.isEmpty() || !opening.memoryNumber.isEmpty();
    };
    if (!isNumbered(*opened_) || !isNumbered(device))
        return Verdict::Unknown;
    // It has no receipt of ours, whatever its numbers say, and the one that opened it may have closed it.
    if (device.serialNumber != opened_->serialNumber || device.memoryNumber != opened_->memoryNumber)
        return Verdict::AnotherDevice;
    if (!now.zReport || !now.receipt)
        return Verdict::Unreadable;
    const Numbering& then = opened_->numbering;
    // A Z report starts the numbering again.
    if (!then.zReport || !then.receipt || now.zReport != then.zReport)
        return Verdict::Unknown;
    if (*now.receipt == *then.receipt)
        return Verdict::NotRecorded;
    // Other receipts have been closed meanwhile, perhaps at the device's own keys.
    if (*now.receipt != *then.receipt + 1)
        return Verdict::Unknown;
    return verdictOnDayTotal();
}

Till::Verdict Till::verdictOnDayTotal() {
    if (!closing_ || !closing_->before || !closing_->amount)
        return Verdict::Unknown;
    const std::optional<DayTotal> now = readDayTotal();
    if (!now)
        return Verdict::Unreadable;
    // The receipt may be another program's, sold on a device that had lost ours.
    const DayTotal& before = *closing_->before;
    const bool grownByOurs = now->zReport == before.zReport && now->sales - before.sales == *closing_->amount;
    return grownByOurs ? Verdict::Recorded : Verdict::Unknown;
}

QString Till::adviceOnUnknown(const Numbering& now) const {
    // Other receipts may have followed ours, so only its own number tells the cashier which one to check.
    const std::optional<int> document = opened_ ? opened_->numbering.document : std::nullopt;
    if (!document)
        return dataM_.errMsg.msgSaleRecordUnknown;
    const std::optional<int> zReport = opened_->numbering.zReport;
    // After a Z report the device may number its documents from 1 again.
    if (zReport && now.zReport && *now.zReport != *zReport)
        return dataM_.errMsg.msgSaleRecordUnknownBeforeZ.arg(*document).arg(*zReport);
    return dataM_.errMsg.msgSaleRecordUnknownOnReceipt.arg(*document);
}

QString Till::adviceOnAnotherDevice() const {
    const QString device = !opened_->serialNumber.isEmpty() ? opened_->serialNumber : opened_->memoryNumber;
    if (const std::optional<int> document = opened_->numbering.document)
        return dataM_.errMsg.msgSaleOnAnotherDeviceReceipt.arg(device).arg(*document);
    return dataM_.errMsg.msgSaleOnAnotherDevice.arg(device);
}

Till::Numbering Till::numberingIn(const Answer& answer, int zReportField) {
    return {.document = parseInteger(answer.field(zReportField - 1)),
            .zReport = parseInteger(answer.field(zReportField)),
            .receipt = parseInteger(answer.field(zReportField + 1))};
}

Till::Opening Till::openingOf(const Numbering& numbering) {
    client::TCFD_VEXO& engine = dataM_.link.CSFP_ROU;
    return {.serialNumber = engine.device_Number_Serial(),
            .memoryNumber = engine.device_Number_FMemory(),
            .numbering = numbering};
}

void Till::acknowledgeClosing() {
    const std::optional<int> document = opened_ ? opened_->numbering.document : std::nullopt;
    endReceipt();
    // Rows that were added since belong to the next receipt.
    receipt_.removePrinted();
    if (document)
        inform(
            QString("The device has closed the last receipt, DOC %1. That sale is recorded; do not enter it "
                    "again.")
                .arg(*document),
            "Payment");
    else
        inform("The device has closed the last receipt. That sale is recorded; do not enter it again.",
               "Payment");
}

void Till::acknowledgeCancelling() {
    endReceipt();
    // Rows that were added since belong to the next receipt.
    receipt_.removePrinted();
    inform("The device has cancelled the receipt. Its sales are not recorded.", "Information");
}

bool Till::settleVoiding(const Balance& balance) {
    const int row = std::exchange(voidedRow_, -1);
    doubt_ = Doubt::None;
    const Decimal before = receipt_.totalOfFirst(receipt_.printedCount());
    if (balance.amount == before)
        return true;
    const bool known = row >= 0 && row < receipt_.size() && receipt_.at(row).Printed;
    if (!known || balance.amount != before - receipt_.at(row).Total().value_or(0)) {
        doubt_ = Doubt::Amounts;
        alert("The receipt in the device differs from the screen. Please cancel the sale.");
        return false;
    }
    receipt_.remove(row);
    inform("The device has voided the row. Check the total before you go on.", "Information");
    return false;
}

bool Till::lookForForeignReceipt() {
    const Answer state = execute({Command::ReceiptState});
    if (!state || !dataM_.link.isSet(status::fiscalReceiptOpen))
        return false;
    foreign_ = balanceIn(state);
    inform(foreignReceiptText(), "Sales");
    return true;
}

QString Till::foreignReceiptText() const {
    const Balance& receipt = *foreign_;
    const QString number = receipt.numbering.document ? QString::number(*receipt.numbering.document) : "?";
    const QString lines = !receipt.lines        ? "an unknown number of lines"
                          : *receipt.lines == 1 ? "1 line"
                                                : QString::number(*receipt.lines) + " lines";
    QString text =
        QString("The device has a receipt open that this screen holds nothing of: DOC %1, with %2, "
                "a total of %3 and %4 paid. It may be another program's, or a sale of this front "
                "that was not kept; do not enter its sales again here. ")
            .arg(number, lines, receipt.amount.toString(2), receipt.paid.toString(2));
    const QString owed = std::max(receipt.owed(), Decimal()).toString(2);
    // The device takes no cancellation once a payment is in.
    if (receipt.paid > 0)
        return text +
               QString("Press Pay to pay off the %1 owed and close it; a receipt with a payment can't be "
                       "cancelled.")
                   .arg(owed);
    return text +
           QString("Press Pay to pay off the %1 owed and close it, or Cancel sale to cancel it.").arg(owed);
}

bool Till::rereadForeignReceipt() {
    const Answer state = execute({Command::ReceiptState});
    if (!StatusUpdate(state))
        return false;
    if (dataM_.link.isSet(status::fiscalReceiptOpen)) {
        foreign_ = balanceIn(state);
        return true;
    }
    // Ended meanwhile, at the device's keys or by the program that opened it, or by a request of ours whose
    // answer was lost: its number tells.
    const std::optional<int> was = foreign_->numbering.document;
    const std::optional<int> now = balanceIn(state).numbering.document;
    foreign_.reset();
    if (was && now && *now > *was)
        inform(foreignReceiptClosed(*was), "Sales");
    else
        inform("The device no longer has that receipt open.", "Sales");
    return false;
}

void Till::payOffForeignReceipt(int type) {
    if (!rereadForeignReceipt())
        return;
    const Decimal owed = std::max(foreign_->owed(), Decimal());
    const int document = foreign_->numbering.document.value_or(0);
    if (!ask(QString(
                 "Pay off the %1 owed on the receipt DOC %2 in %3 and close it? Its sales are then recorded.")
                 .arg(owed.toString(2))
                 .arg(document)
                 .arg(paymentTypeNames().value(type)),
             "Payment"))
        return;
    const QString askAgain = "\r\nPress Pay again, so that the screen can ask the device.";
    if (owed > 0) {
        Answer payment = execute(paymentRequest(type, owed.toString()));
        if (unanswered_ && !payment.heldBack)
            payment.message += "\r\nThe device may have taken the payment." + askAgain;
        if (!StatusUpdate(payment))
            return;
    }
    Answer closing = execute({Command::CloseReceipt});
    if (unanswered_ && !closing.heldBack)
        closing.message += "\r\nThe device may have closed the receipt." + askAgain;
    if (!StatusUpdate(closing))
        return;
    foreign_.reset();
    inform(foreignReceiptClosed(document), "Payment");
}

void Till::cancelForeignReceipt() {
    if (!rereadForeignReceipt())
        return;
    const int document = foreign_->numbering.document.value_or(0);
    if (foreign_->paid > 0) {
        inform(
            QString("The receipt DOC %1 has a payment, so the device can't cancel it. Press Pay to pay off "
                    "the %2 owed and close it.")
                .arg(document)
                .arg(std::max(foreign_->owed(), Decimal()).toString(2)),
            "Cancel sale");
        return;
    }
    if (!ask(QString("Cancel the receipt DOC %1? Its sales are then not recorded.").arg(document),
             "Cancel sale"))
        return;
    Answer cancelled = execute({Command::CancelReceipt});
    if (unanswered_ && !cancelled.heldBack)
        cancelled.message +=
            "\r\nThe device may have cancelled the receipt. Press Cancel sale again, so that "
            "the screen can ask the device.";
    if (!StatusUpdate(cancelled))
        return;
    foreign_.reset();
    inform(QString("The device has cancelled the receipt DOC %1. Its sales are not recorded.").arg(document),
           "Cancel sale");
}

} // namespace vexo::front
