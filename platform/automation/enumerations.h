// The enumerations of ICFD_VEXO. On the bus they are plain 32-bit integers, so a value that is not listed
// here can arrive.
#pragma once

namespace vexo::automation {

struct EnumerationText {
    const char* name;
    const char* values;
};

// Declares an enumeration together with the text that the type library gives for it.
#define VEXO_ENUMERATION(Name, ...)                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                   \
    constexpr EnumerationText textOf(Name) {                                                                 \
        return {#Name, #__VA_ARGS__};                                                                        \
    }

VEXO_ENUMERATION(TVexoLanguage, English = 0, Romanian = 1)

VEXO_ENUMERATION(TTransportProtocol, ctc_RS232 = 1, ctc_TCPIP = 2)

VEXO_ENUMERATION(TDeviceType, dt_FiscalPrinter = 0, dt_ECR = 1)

VEXO_ENUMERATION(TDeviceModel, mc_Unknown = 0, mc_KT_31 = 1, mc_KT_41 = 2, mc_KT_61 = 3, mc_KT_71 = 4,
                 mc_RV_11 = 5, mc_RV_14 = 6, mc_NS_17 = 7, mc_NS_22 = 8, mc_NS_36 = 9, mc_HQ_19 = 10,
                 mc_NS_18 = 11, mc_NS_23 = 12, mc_NS_37 = 13, mc_NS_64 = 14, mc_KT_32 = 15, mc_GZ_43 = 16,
                 mc_RV_12 = 17, mc_KT_42 = 18, mc_KT_72 = 19, mc_NS_24 = 20, mc_NS_48 = 21)

VEXO_ENUMERATION(TScriptType, KS = 0, NSPrint = 1)

VEXO_ENUMERATION(TCodeType, Delphi = 0, CSharp = 1)

VEXO_ENUMERATION(TDocumentTypes, ejdt_All = 0, ejdt_FiscalReceipts = 1, ejdt_DailyZReports = 2,
                 ejdt_InvoiceReceipts = 3, ejdt_NonFiscalReceipts = 4, ejdt_FullEJContent = 5,
                 ejdt_LogFile = 6, ejdt_CashInOutReceipts = 9, ejdt_CurrencyBuying = 10,
                 ejdt_CurrencySelling = 11, ejdt_JEFile = 12)

#undef VEXO_ENUMERATION

} // namespace vexo::automation
