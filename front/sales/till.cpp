#include "front/sales/till.h"

#include "common/error_codes.h"
#include "front/core/data_module.h"
#include "front/core/dialogs.h"

namespace vexo::front {
namespace {

/// In the answer to the opening.
constexpr int openingNumbering = 2;

} // namespace

void Till::start() {
    forgetReceipt();
    foreign_.reset();
    if (holdKeptSale())
        takeUpKeptSale();
    dataM_.nullAirportFields();
    const auto isOn = [this](const QString& option) {
        const Answer answer = dataM_.link.readParameter(option);
        return answer && answer.value() == "1";
    };
    atAirport_ = isOn("AirPortLocated");
    alteTaxePlus_ = isOn("AlteTaxeplus");
    // Where another front keeps its sales, an open receipt may be that one's.
    if (!pending_ && doubt_ == Doubt::None && keepingRefused_.isEmpty())
        lookForForeignReceipt();
}

bool Till::checkFirstAltetaxe() {
    if (!alteTaxePlus_ || !receipt_.startsWithAlteTaxe())
        return true;
    alert("First sale cannot be in group \"Alte taxe\"");
    OnFirstSaleRefused();
    return false;
}

bool Till::check_add_PLU(int id) {
    const Keeping keeping{*this};
    const Answer article = execute({Command::Articles, {"R", QString::number(id)}});
    if (!StatusUpdate(article))
        return false;
    receipt_.append(articleRow(id, article, unitNames));
    return true;
}

void Till::deleteRow(int row) {
    const Keeping keeping{*this};
    if (!settleDoubt())
        return;
    if (receipt_.at(row).Printed) {
        if (!receipt_.at(row).isSale())
            return;
        // Kept with the doubt, so that the row is not sold again whatever becomes of the receipt.
        voidedRow_ = row;
        Answer voided = change(voidingRequest(receipt_.at(row)), Doubt::Voiding);
        if (doubt_ != Doubt::Voiding)
            voidedRow_ = -1;
        else if (!voided.heldBack)
            voided.message += "\r\n" + dataM_.errMsg.msgVoidInDoubt;
        if (voided.code == err::devicePaymentInitiated || voided.code == err::deviceCannotDoOperation) {
            showInfo(nullptr, "Cannot void sales after subtotal with discount or surcharge.");
            return;
        }
        if (!StatusUpdate(voided))
            return;
    }
    receipt_.remove(row);
}

bool Till::print_Subtotal(DiscountType disc_Type, Decimal disc_Value) {
    const Keeping keeping{*this};
    if (!checkFirstAltetaxe() || (disc_Type != DiscountType::None && disc_Value == 0))
        return false;
    if (!bringDeviceUpToDate())
        return false;
    const Answer subtotal = change(subtotalRequest(disc_Type, disc_Value));
    if (!StatusUpdate(subtotal))
        return false;

    ReceiptRow row{
        .PLU = ReceiptRow::subtotalLine, .Name = "*SUBTOTAL*", .Price = 0, .Qty = 0, .Printed = true};
    row.setDiscount(disc_Type, disc_Value);
    // The discount is granted even if the figure turns out to be unreadable.
    doubt_ = Doubt::Amounts;
    row.SubTotal = toDecimal(subtotal.field(2));
    receipt_.append(row);
    doubt_ = Doubt::None;
    return true;
}

bool Till::CashINOUT(CashOperation operation, Decimal value) {
    if (pending_)
        return false;
    Answer drawer =
        execute({Command::CashInOut, {QString::number(static_cast<int>(operation)), value.abs().toString()}});
    if (unanswered_)
        drawer.message += "\r\nThe device may have recorded the amount. Check its sums before you try again.";
    if (!StatusUpdate(drawer))
        return false;
    inform(QString("Cash in safe: %1\r\nSum of Cash IN: %2\r\nSum of Cash OUT: %3")
               .arg(drawer.field(1), drawer.field(2), drawer.field(3)),
           "Cash In / Out");
    return true;
}

bool Till::bringDeviceUpToDate() {
    // A text that can't be sent is refused before the receipt is opened for it.
    for (const ReceiptRow& row : receipt_.rows())
        if (!row.Printed)
            checkFields(printingRequest(row).fields);
    if (!settleDoubt())
        return false;
    if (foreign_) {
        inform(foreignReceiptText(), "Sales");
        return false;
    }
    if (!pending_)
        setPending(check_Open_bon());
    return pending_ && print_Rows();
}

bool Till::check_Open_bon() {
    const TOpen_BonRec& opening = dataM_.open_Fiscal_record;
    if (opening.OperatorID == 0)
        OnCashierNeeded();
    if (opening.OperatorID == 0)
        return false;
    if (atAirport_ && (opening.AirPortID.isEmpty() || opening.DocType == 0 || opening.DocID.isEmpty())) {
        alert("Enter client info first");
        OnAirportClientNeeded();
        return false;
    }
    const Answer opened = change(openingRequest(opening, atAirport_), Doubt::Opening);
    // Another program may have opened a receipt since the screen looked.
    if (opened.isRefusal() && lookForForeignReceipt())
        return false;
    if (!StatusUpdate(opened))
        return false;
    opened_ = openingOf(numberingIn(opened, openingNumbering));
    return true;
}

bool Till::print_Rows() {
    if (receipt_.isEmpty()) {
        alert("Add sales or text first.");
        return false;
    }
    if (!std::all_of(receipt_.rows().begin(), receipt_.rows().end(), std::mem_fn(&ReceiptRow::isComplete))) {
        inform("Check all sales for correct values.", "Information");
        return false;
    }
    for (int row = receipt_.printedCount(); row < receipt_.size(); ++row) {
        const Answer printed = change(printingRequest(receipt_.at(row)));
        if (!StatusUpdate(printed))
            return false;
        if (receipt_.at(row).PLU != ReceiptRow::subtotalLine) {
            receipt_.markPrinted(row);
            continue;
        }
        // Only the rows of a receipt that the device has lost include a subtotal, and the new receipt's
        // figure is the device's again.
        ReceiptRow subtotal = receipt_.at(row);
        subtotal.Printed = true;
        doubt_ = Doubt::Amounts;
        subtotal.SubTotal = toDecimal(printed.field(2));
        receipt_.replace(row, subtotal);
        doubt_ = Doubt::None;
    }
    return true;
}

Answer Till::execute(const DeviceRequest& request) {
    Answer answer = dataM_.link.execute(request.command, request.fields);
    // A call that the link held back reached nobody, and the one that met the drop has said it all.
    if (answer.heldBack)
        return answer;
    unanswered_ = !answer && !answer.isRefusal();
    if (unanswered_)
        unread_ = true;
    // The device may have restarted meanwhile, and ended the receipt by itself.
    if (answer.reopened && pending_ && doubt_ == Doubt::None)
        doubt_ = Doubt::Amounts;
    return answer;
}

Answer Till::change(const DeviceRequest& request, Doubt ifUnconfirmed) {
    // Kept before it goes out, as if its answer were lost: the front may be killed before that comes. The
    // file stays so until the action ends, since a front killed before then has not yet taken in the answer.
    keepAs(ifUnconfirmed);
    Answer answer = execute(request);
    if (unanswered_ && !answer.heldBack)
        doubt_ = ifUnconfirmed;
    return answer;
}

void Till::explainUnconfirmed(Answer& answer, const QString& mayHaveDone) const {
    if (!unanswered_ || answer.heldBack)
        return;
    // The engine's own text names a field of its answer, which tells a cashier nothing.
    if (answer.code == err::outputMissing)
        answer.message =
            "The device's answer could not be read: it came damaged or cut short. Check the cable "
            "or the network to the device, and that no other program is using the device.";
    answer.message += "\r\n" + mayHaveDone;
}

bool Till::StatusUpdate(const Answer& answer) const {
    if (!answer && !answer.heldBack)
        dataM_.FDMisc1.myAlert(answer.message, "Error", TMiscDialogTypes::inf_OkBtn);
    return static_cast<bool>(answer);
}

void Till::alert(const QString& text) const {
    dataM_.FDMisc1.myAlert(text, "Alert", TMiscDialogTypes::inf_OkBtn);
}

void Till::inform(const QString& text, const QString& caption) const {
    dataM_.FDMisc1.myInformation(text, caption, TMiscDialogTypes::inf_OkBtn);
}

bool Till::ask(const QString& text, const QString& caption) const {
    return dataM_.FDMisc1.myQuestion_Boolean(text, caption, TMiscDialogTypes::qstn_YesNo_FBtn);
}

void Till::setPending(bool pending) {
    pending_ = pending;
    OnPendingChange(pending);
}

void Till::endReceipt() {
    setPending(false);
    doubt_ = Doubt::None;
    opened_.reset();
    closing_.reset();
    voidedRow_ = -1;
    paid_ = 0;
}

void Till::forgetReceipt() {
    endReceipt();
    receipt_.clear();
}

} // namespace vexo::front
