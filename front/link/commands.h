// The device commands that the front sends by number.
#pragma once

namespace vexo::front {

enum class Command {
    CloseNonFiscalReceipt = 39,
    Header = 43,
    OpenReceipt = 48,
    FreeSale = 49,
    Subtotal = 51,
    Payment = 53,
    FiscalText = 54,
    CloseReceipt = 56,
    ArticleSale = 58,
    CancelReceipt = 60,
    SetDateTime = 61,
    ReadDateTime = 62,
    DailyTaxation = 65,
    DailyReport = 69,
    CashInOut = 70,
    Fiscalize = 72,
    ReceiptState = 76,
    SetVatRates = 83,
    DeviceInfo = 90,
    SetSerialNumber = 91,
    FiscalMemoryByDate = 94,
    FiscalMemoryByNumber = 95,
    SetOperatorPassword = 101,
    OperatorReport = 105,
    Articles = 107,
    ArticleReport = 111,
    ReadJournal = 125,
    Stamp = 127,
    DeviceMode = 149,
    Service = 253,
    Parameter = 255,
};

} // namespace vexo::front
