// Everything that the sales screen does on the device: it keeps the device's receipt and ours in step. It
// knows no widgets, and speaks to the cashier through message boxes and the handlers below.
#pragma once

#include "front/sales/receipt_commands.h"

#include <QLockFile>

namespace vexo::front {

class TdataM;

/// The values are the device's.
enum class CashOperation { In, Out, ForeignIn, ForeignOut };

/// For use inside an action. A failed call is shown in an alert and ends the operation where it is.
class Till {
public:
    Till(TdataM& dataM, Receipt& receipt) : dataM_(dataM), receipt_(receipt) {}

    /// The receipt can't be opened without what the cashier's form, or the airport client's, asks for.
    std::function<void()> OnCashierNeeded;
    std::function<void()> OnAirportClientNeeded;
    std::function<void()> OnFirstSaleRefused;
    std::function<void(bool pending)> OnPendingChange;
    /// A payment has left this much to pay, or nothing, by the device's count.
    std::function<void(Decimal owed)> OnOwedChange;

    /// The device's measure units, by their number.
    QStringList unitNames;

    /// Forgets the receipt and its client, takes up the sale that was kept, reads the device's options (one
    /// that can't be read is off), and tells the cashier of an open receipt on the device that it is not.
    void start();
    bool isAtAirport() const { return atAirport_; }
    /// A receipt was opened on the device and is neither closed nor cancelled.
    bool sale_Pending() const { return pending_; }
    /// The device has not confirmed a change and has not yet been asked what it did, or the state of the
    /// receipt that it has open could not be read.
    bool isInDoubt() const { return doubt_ != Doubt::None || (pending_ && unread_); }
    /// Keeps the sale in a file from the opening of its receipt, for the screen opened again or a restarted
    /// front to finish, and removes the file once the receipt is closed or cancelled.
    void keep() const;
    /// The cashier leaves the screen with the sale in doubt: a receipt that could not be read is read again
    /// when the sale is taken up.
    void leave();
    /// Of the sale whose receipt is open or in doubt.
    static QString keptSaleFile();
    /// Held by the front that keeps its sales in the file, for as long as it runs.
    static QString keptSaleLock();
    /// The device has a receipt open that the screen holds nothing of, and that Pay or Cancel sale ends.
    bool meetsForeignReceipt() const { return foreign_.has_value(); }
    /// The screen's total less what has been paid.
    Decimal stillToPay() const { return std::max(receipt_.total() - paid_, Decimal()); }

    /// False, after an alert, when the device's options forbid the receipt's first sale.
    bool checkFirstAltetaxe();
    bool check_add_PLU(int id);
    /// Voids a printed sale on the device first. A printed text or subtotal stays.
    void deleteRow(int row);

    bool print_Subtotal(DiscountType disc_Type, Decimal disc_Value);
    /// Prints what is not yet printed, pays, and closes the receipt once nothing is owed. For a sum of 0 it
    /// offers to pay all.
    void pay(int type, const QString& sum);
    /// The type is for paying off a receipt that can no longer be cancelled.
    void cancelSale(int type);
    bool CashINOUT(CashOperation operation, Decimal value);

private:
    /// How far the device has numbered its fiscal receipts. Only a closed fiscal receipt moves it on.
    struct Numbering {
        /// The document number printed on the open receipt, or else on the next document.
        std::optional<int> document;
        std::optional<int> zReport;
        /// Of the open receipt, or else of the next one.
        std::optional<int> receipt;
    };

    /// The device that opened the receipt, and its numbering then.
    struct Opening {
        QString serialNumber;
        QString memoryNumber;
        Numbering numbering;
    };

    struct Balance {
        Decimal amount;
        Decimal paid;
        Numbering numbering;
        std::optional<int> lines;

        Decimal owed() const { return amount - paid; }
    };

    /// The sales of the day in every VAT group, which only a closed fiscal receipt adds to.
    struct DayTotal {
        int zReport = 0;
        Decimal sales;
    };

    /// Taken just before the receipt is closed, to tell by the day's total whether the close was made.
    struct Closing {
        std::optional<DayTotal> before;
        /// Of the receipt, as the device last reported it.
        std::optional<Decimal> amount;
    };

    /// What the device may or may not have done, because its answer was lost.
    enum class Doubt { None, Opening, Amounts, Voiding, Closing, Cancelling };

    /// Brings the kept sale in step with the till once an action ends, however it ends.
    struct Keeping {
        const Till& till;
        ~Keeping() { till.keep(); }
    };

    /// Whether the device has recorded a receipt in doubt that it no longer has open.
    enum class Verdict {
        Recorded,
        NotRecorded,
        /// The device's numbers were read, and don't tell.
        Unknown,
        /// The device is not the one that opened the receipt, so its numbers say nothing of it.
        AnotherDevice,
        /// Some of the device's numbers could not be read: they are to be asked for again.
        Unreadable,
    };

    /// The sale as it would stand with this doubt.
    QByteArray keptSale(Doubt doubt) const;
    /// Throws `Error`, so that nothing is sent, when the sale can't be kept.
    void keepAs(Doubt doubt) const;
    /// False, after a message, when another front that runs holds the file, or the lock can't be made.
    bool holdKeptSale();
    void takeUpKeptSale();
    /// Renames a file that is no sale, so that nothing overwrites it, and tells the cashier what it held.
    void setAsideKeptSale(const QString& why, const QByteArray& contents);

    Answer execute(const DeviceRequest& request);
    /// For a command that must not be carried out twice.
    Answer change(const DeviceRequest& request, Doubt ifUnconfirmed = Doubt::Amounts);
    /// For a change whose answer is lost or can't be read: adds what the device may have done.
    void explainUnconfirmed(Answer& answer, const QString& mayHaveDone) const;
    /// Sends a payment as a change, and says what a lost answer leaves open.
    Answer sendPayment(const DeviceRequest& payment);
    bool StatusUpdate(const Answer& answer) const;
    void alert(const QString& text) const;
    void inform(const QString& text, const QString& caption) const;
    bool ask(const QString& text, const QString& caption) const;
    void setPending(bool pending);
    void endReceipt();
    void forgetReceipt();

    bool bringDeviceUpToDate();
    bool check_Open_bon();
    bool print_Rows();

    /// Asks the device what it did. False, after a message, when the cashier's action should not go on.
    bool settleDoubt();
    bool settleAmounts(const Balance& balance, Decimal paidBefore);
    /// For a receipt in doubt that the device no longer has open: closed, or lost with its rows.
    void settleClosing(const Numbering& now);
    Verdict verdictOn(const Numbering& now);
    /// For a device that has numbered one receipt more since the opening: that one is ours only if the day's
    /// total has grown by our receipt's amount.
    Verdict verdictOnDayTotal();
    /// Names the receipt that the cashier is to look for, when the device can't tell whether it is ours.
    QString adviceOnUnknown(const Numbering& now) const;
    QString adviceOnAnotherDevice() const;
    void acknowledgeClosing();
    void acknowledgeCancelling();
    /// For a receipt that the device still has open. False, after a message, when the device has voided the
    /// row in doubt.
    bool settleVoiding(const Balance& balance);
    /// Once the device has no receipt open, the doubt is whether it has recorded the sale.
    bool doubtsTheRecord() const { return doubt_ == Doubt::Closing || doubt_ == Doubt::Voiding; }

    /// A receipt that the device has open and the screen holds nothing of: another program's, or one of a
    /// sale that was not kept. The screen neither prints onto it nor opens another until it is ended. True,
    /// after a message, when there is one.
    bool lookForForeignReceipt();
    QString foreignReceiptText() const;
    /// The foreign receipt as the device has it now. False, after a message, once it is no longer open.
    bool rereadForeignReceipt();
    void payOffForeignReceipt(int type);
    void cancelForeignReceipt();

    /// The numbering starts at the document number, the field before the Z report's.
    static Numbering numberingIn(const Answer& answer, int zReportField);
    Opening openingOf(const Numbering& numbering);
    /// Of an answer to command 76. Throws `Error` for amounts that are no numbers.
    static Balance balanceIn(const Answer& state);
    std::optional<Balance> readBalance();
    /// Nothing when the device refuses it or its answer can't be read.
    std::optional<DayTotal> readDayTotal();
    void paySum(int type, Decimal sum);
    void offerFullPayment(int type, const Balance& balance);
    /// The amount is the receipt's, as the device last reported it.
    void closeReceipt(int type, std::optional<Decimal> amount, const QString& lastPayment = "0.00");
    void sendClose(int type, const QString& lastPayment);

    TdataM& dataM_;
    Receipt& receipt_;
    bool atAirport_ = false;
    bool alteTaxePlus_ = false;
    bool pending_ = false;
    /// The last call that was sent got no answer, so nobody knows what the device did.
    bool unanswered_ = false;
    /// The state of the receipt could not be read, or has not been read since a call got no answer.
    bool unread_ = false;
    Doubt doubt_ = Doubt::None;
    /// Of the receipt that is open, when the device has said so.
    std::optional<Opening> opened_;
    /// Of the last attempt to close it.
    std::optional<Closing> closing_;
    /// The printed row whose void the device has not confirmed.
    int voidedRow_ = -1;
    /// As the device last reported it.
    Decimal paid_;
    /// The receipt that the device has open and the screen holds nothing of, as the device last reported it.
    std::optional<Balance> foreign_;
    std::unique_ptr<QLockFile> lock_;
    /// The file holds a sale of this front's, to be removed once the sale is settled.
    mutable bool written_ = false;
    /// Why no sale can be kept, when the file is not this front's to write.
    QString keepingRefused_;
};

} // namespace vexo::front
