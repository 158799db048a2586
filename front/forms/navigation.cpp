#include "front/forms/navigation.h"

namespace vexo::front {
namespace {

constexpr Node mainNodes[] = {
    {.caption = "Initialization", .page = "tsDateTime", .root = true},
    {.caption = "Date and time", .page = "tsDateTime"},
    {.caption = "Header and footer", .page = "tsCliche"},
    {.caption = "Device configuration", .page = "tsDevConfig"},
    {.caption = "Print configuration", .page = "tsPrintConf"},
    {.caption = "VATs", .page = "tsVATs"},
    {.caption = "Fiscalization", .page = "tsFiscalize", .serviceOnly = true},
    {.caption = "Service settings", .page = "tsService", .serviceOnly = true},
    {.caption = "Network", .page = "tsNetwork"},
    {.caption = "Reports", .page = "tsDailyClosure", .root = true},
    {.caption = "Daily closure", .page = "tsDailyClosure"},
    {.caption = "FM reports", .page = "tsFMreports"},
    {.caption = "JE reading", .page = "tsEJ"},
    {.caption = "Other reports", .page = "tsOtherRep"},
    {.caption = "SHA validation", .page = "tsValidate"},
    {.caption = "Anaf download", .page = "ts_ANAF_DOWNLOAD"},
    {.caption = "Anaf upload", .page = "ts_ANAF_UPLOAD", .serviceOnly = true},
    {.caption = "Sale mode & items", .page = "tsArticles", .root = true},
    {.caption = "Other", .page = "tsItemGrps", .root = true},
    {.caption = "Item groups", .page = "tsItemGrps"},
    {.caption = "Departments", .page = "tsDepartment"},
    {.caption = "Operators", .page = "tsOperators"},
    {.caption = "Payments", .page = "tsPayments"},
    {.caption = "Currency", .page = "tsCurrency"},
    {.caption = "Measure units", .page = "tsMUnits"},
    {.caption = "Keys", .page = "tsKeys"},
    {.caption = "Device status", .page = "tsStatus", .root = true},
    {.caption = "Connect", .page = "tsConnect", .root = true},
};

constexpr Node currencyExchangeNodes[] = {
    {.caption = "Initialization", .page = "tsDateTime", .root = true},
    {.caption = "Date and time", .page = "tsDateTime"},
    {.caption = "Header and footer", .page = "tsCliche"},
    {.caption = "Device configuration", .page = "tsDevConfig"},
    {.caption = "Print configuration", .page = "tsPrintConf"},
    {.caption = "VATs", .page = "tsVATs", .serviceOnly = true},
    {.caption = "Fiscalization", .page = "tsFiscalize", .serviceOnly = true},
    {.caption = "Service settings", .page = "tsService", .serviceOnly = true},
    {.caption = "Network", .page = "tsNetwork"},
    {.caption = "Reports", .page = "tsDailyClosure", .root = true},
    {.caption = "Daily closure", .page = "tsDailyClosure"},
    {.caption = "FM reports", .page = "tsFMreports"},
    {.caption = "JE reading", .page = "tsEJ"},
    {.caption = "Other reports", .page = "tsOtherRep"},
    {.caption = "Export JE and SHA validation", .page = "tsValidate"},
    {.caption = "Other", .page = "ts_Currencies", .root = true, .reads = "tsFiscalize"},
    {.caption = "Currencies", .page = "ts_Currencies"},
    {.caption = "Operators", .page = "tsOperators"},
    {.caption = "Payments", .page = "tsPayments"},
    {.caption = "Device status", .page = "tsStatus", .root = true},
    {.caption = "Connect", .page = "tsConnect", .root = true},
};

} // namespace

std::span<const Node> nodesOf(Profile profile) {
    if (profile == Profile::CurrencyExchange)
        return currencyExchangeNodes;
    return mainNodes;
}

} // namespace vexo::front
