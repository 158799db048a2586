// The front's messages, with their built-in English texts. The language file may replace them.
#pragma once

#include <QString>

namespace vexo::front {

struct TErrorMessages {
    QString msg_allOK = "Operation successfull!";
    QString msg_DataSavedTodevice = "The data was saved in the device.";
    QString msg_ConnectingTodevice = "Connecting, please wait...";
    QString msg_ConnectedOK = "Connected to device";
    QString msg_ConnectFailed = "Cannot establish connection with device";
    QString msg_ConnectedAgain =
        "The connection to the device was opened again. Check the last operation, then try again.";
    QString msg_DeviceInUse =
        "The device may be in use by another program, such as the point-of-sale program.";
    QString msgValidSerial = "Enter a valid serial number";
    QString msgWarningSerial = "Serial number cannot be changed again!";
    QString msgWarningFiscalize = "Fiscalization is not reversible!";
    QString msgWARNING = "WARNING!!!";
    QString msgAllItemsClear = "All items in device are cleared";
    QString msgItemsClear = "The items were deleted";
    QString msgNewStockQty = "New stock quantity for PLU: ";
    QString errMsgWrongFile = "File name is incorrect";
    QString msgExportOK = "Successfull export to file: ";
    QString msgExportFail = "Export FAILED:";
    QString msgImportOK = "Successfull import from file:";
    QString msgImportFail = "Import FAILED:";
    QString msgAreUsure = "Are you sure?";
    QString msgPositiveOnly = "You can enter positive integer numbers only";
    QString msgPositiveRealOnly = "You can enter positive real numbers only.";
    QString msgZeroInteger = "You can enter zero and integer numbers only.";
    QString msgEndDate = "End date cannot be smaller than the start date!";
    QString msgEndNumber = "\"From number\" cannot be bigger than \"To number\"";
    QString msgHeaderChanges = "Changing the header is disabled after";
    QString msgHeaderChanges1 = "changes.";
    QString msgErrAlteTaxe = "All sales are in VAT \"Alte taxe\", at least one must be in different VAT.";
    QString msgSaleNotRecorded =
        "The device has not recorded this sale; it may have restarted. Press Pay to sell it again.";
    // For a receipt whose number the device did not give when it was opened.
    QString msgSaleRecordUnknown =
        "The device has not said whether it recorded this sale. Check the receipts that it has printed since "
        "this sale was begun: if the sale is on none of them, press Pay to sell it again; if it is, delete the "
        "rows.";
    // Short enough for one line of the status bar.
    QString msg_CheckDeviceAddress =
        "Check that the device is on, that its address and port are right, and that no other program is using it.";
    // With the serial number, or else the fiscal-memory number, of the device that opened the receipt.
    QString msgSaleOnAnotherDevice =
        "This is not the device that opened the receipt, so nobody can tell here whether that one recorded this "
        "sale. Check the receipts that the device %1 has printed since this sale was begun: if the sale is on "
        "none of them, press Pay to sell it again here; if it is, delete the rows.";
    QString msgSaleRecordUnread = "The device's numbers could not be read, so it is not yet known whether it "
                                  "recorded this sale. Press Pay again to ask the device once more.";
    QString msgLeaveInDoubt =
        "The device has not confirmed the last operation. Leave the screen all the same? The sale is kept, and "
        "the device is asked what it did at the first press once the screen is opened again.";
    QString msgDropUnconfirmedSale =
        "The device has not confirmed that it recorded this sale. Leave the screen and drop the sale?";
    QString msgClearRowsOnNoDevice =
        "The device has no open receipt with these rows. Clear them from the screen?";
    // With the document number printed on the receipt.
    QString msgSaleRecordUnknownOnReceipt =
        "The device has not said whether it recorded this sale. Check its receipt DOC %1: if the sale is not on "
        "it, press Pay to sell it again; if it is, delete the rows.";
    // With the document number printed on the receipt and the number of the Z report that ended its day.
    QString msgSaleRecordUnknownBeforeZ =
        "The device has not said whether it recorded this sale, and it has run Z report %2 since. Check its "
        "receipt DOC %1, the one before that report: if the sale is not on it, press Pay to sell it again; if it "
        "is, delete the rows.";
    // With the serial number, or else the fiscal-memory number, of the device that opened the receipt, and
    // the document number printed on the receipt.
    QString msgSaleOnAnotherDeviceReceipt =
        "This is not the device that opened the receipt, so nobody can tell here whether that one recorded this "
        "sale. Check the receipt DOC %2 of the device %1: if the sale is not on it, press Pay to sell it again "
        "here; if it is, delete the rows.";
    QString msgVoidInDoubt =
        "The device may have voided the row. Press Pay or Cancel sale, so that the screen can ask the device.";
    QString msgCancelPaidUnread =
        "The paid amount could not be read. If a payment has begun, pay off the rest at the device; otherwise "
        "press Cancel sale again once the device answers.";
    QString msgLeaveOpenReceipt =
        "The device has this receipt open. Press Pay to sell it or Cancel sale to cancel it before you leave "
        "the screen.";
    // With the count of documents, then the two ends of the range.
    QString msgJournalReadIncomplete =
        "Incomplete read of %2 to %3: only the first %1 document(s) were read whole.";
    QString msgJournalPrintIncomplete =
        "Incomplete print of %2 to %3: only the first %1 document(s) were printed.";
    QString msgReportTooShort = "The report is too short to hold a digest";
    // With the number of the row, then its length and the length sent.
    QString msgHeaderLineCut = "Row %1 has %2 characters: only the first %3 are sent.";
    // With the number of the row, then the paper's columns.
    QString msgHeaderLineWide = "Row %1 is longer than the paper, which has %2 columns.";
    QString msgImportChanges = "The device would not get these lines of the file as they are written:";
    QString msgMoreChanges = "... and %1 more lines like these";
    QString msgImportAnyway = "Import the file all the same?";
    QString msgItemRefused = "The device refused the article with PLU %1: %2";
    QString msgItemUnanswered =
        "The device did not answer for the article with PLU %1: %2 Whether it took that article is not known.";
    QString msgItemsSent = "%1 of %2 articles were sent before it.";
    QString msgDownloadDone = "Download complete. Files written to %2: %1";
    QString msgZReportsMissing = "The device has no Z reports %1 to %2: its last is %3.";
    QString msgFolderNotWritten = "Can't write in the folder %1: %2";
    QString msgFileNotWritten = "A file of the download could not be written in the folder %1";
    // With the folder, then the names of the files.
    QString msgFilesKept = "These files of the download were kept in %1: %2";
    QString msgNoFileKept = "No file of the download was kept.";
};

} // namespace vexo::front
