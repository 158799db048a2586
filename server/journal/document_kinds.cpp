#include "server/journal/document_kinds.h"

#include <algorithm>
#include <array>

namespace vexo {
namespace {

constexpr int anyDocument = 0;
constexpr int fiscalReceipt = 1;
constexpr int zReport = 2;
constexpr int invoice = 3;
constexpr int nonFiscalReceipt = 4;
constexpr int cashInOut = 5;
constexpr int wholeDay = 20;

constexpr ReadCommands documents{
    .select = "125_ej_Set_Document_For_Reading",
    .selectOption = 0,
    .nextLine = "125_ej_Get_LineAsText",
    .nextLineOption = 1,
};

constexpr ReadCommands logFiles{
    .select = "125_ej_Set_LOGFiles_For_Reading",
    .selectOption = 10,
    .firstInput = "FirstLOG",
    .lastInput = "LastLOG",
    .nextLine = "125_ej_Get_LiineFromLOGFile",
    .nextLineOption = 11,
};

constexpr ReadCommands journalFiles{
    .select = "125_ej_Set_EJFiles_For_Reading",
    .selectOption = 20,
    .firstInput = "FirstFile",
    .lastInput = "LastFile",
    .nextLine = "125_ej_Get_LiineFrom_EJFile",
    .nextLineOption = 21,
};

using enum TDocumentTypes;
using enum Numbering;

constexpr DocumentKind plainKind(TDocumentTypes type, Numbering numbering, int deviceType) {
    return {.type = type,
            .numbering = numbering,
            .searchType = deviceType,
            .recordType = deviceType,
            .reading = documents};
}

// An exchange printer buys on fiscal receipts and sells on invoices.
constexpr std::array kinds{
    plainKind(ejdt_All, ByDocument, anyDocument),
    plainKind(ejdt_FiscalReceipts, WithinZReports, fiscalReceipt),
    plainKind(ejdt_DailyZReports, ByZReport, zReport),
    plainKind(ejdt_InvoiceReceipts, ByDocument, invoice),
    plainKind(ejdt_NonFiscalReceipts, ByDocument, nonFiscalReceipt),
    plainKind(ejdt_CurrencyBuying, WithinZReports, fiscalReceipt),
    plainKind(ejdt_CurrencySelling, WithinZReports, invoice),
    DocumentKind{.type = ejdt_FullEJContent,
                 .numbering = ByZReport,
                 .searchType = zReport,
                 .recordType = wholeDay,
                 .reading = documents},
    DocumentKind{.type = ejdt_CashInOutReceipts,
                 .numbering = ByDocument,
                 .searchType = anyDocument,
                 .recordType = anyDocument,
                 .reportedType = cashInOut,
                 .reading = documents},
    DocumentKind{.type = ejdt_LogFile, .numbering = Files, .searchType = zReport, .reading = logFiles},
    DocumentKind{.type = ejdt_JEFile, .numbering = Files, .searchType = zReport, .reading = journalFiles},
};

} // namespace

const DocumentKind* documentKind(TDocumentTypes type) {
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [type](const DocumentKind& kind) { return kind.type == type; });
    return found != kinds.end() ? &*found : nullptr;
}

} // namespace vexo
