#include "device/fiscal_device.h"
#include "models/property_lists.h"

namespace vexo {
namespace {

constexpr auto unsupported = TMayUseAfter::mua_NotSupported;
constexpr auto deprecated = TMayUseAfter::mua_Deprecated;
constexpr auto always = TMayUseAfter::mua_Always;
constexpr auto opened = TMayUseAfter::mua_Open;
constexpr auto claimed = TMayUseAfter::mua_OpenClaim;
constexpr auto enabled = TMayUseAfter::mua_OpenClaimEnable;
constexpr auto writable = TRWType::rwt_ReadWrite;

struct OposProperty {
    const char* name;
    /// Its form decides whether the property is filed as a Boolean, an integer or a text.
    const char* value;
    /// The UnifiedPOS version that introduced it.
    const char* since = "1.3";
    TMayUseAfter useAfter = opened;
    TRWType mutability = TRWType::rwt_ReadOnly;
};

constexpr OposProperty properties[] = {
    {.name = "AutoDisable", .value = "False", .useAfter = unsupported, .mutability = writable},
    {.name = "Claimed", .value = "False"},
    {.name = "DataEventEnabled", .value = "False", .useAfter = unsupported, .mutability = writable},
    {.name = "DeviceEnabled", .value = "False", .useAfter = claimed, .mutability = writable},
    {.name = "FreezeEvents", .value = "False", .mutability = writable},
    {.name = "AsyncMode", .value = "False", .mutability = writable},
    {.name = "CheckTotal", .value = "False", .mutability = writable},
    {.name = "CoverOpen", .value = "False", .useAfter = enabled},
    {.name = "DayOpened", .value = "False", .useAfter = enabled},
    {.name = "DuplicateReceipt", .value = "False", .mutability = writable},
    {.name = "FlagWhenIdle", .value = "False", .mutability = writable},
    {.name = "JrnEmpty", .value = "False", .useAfter = enabled},
    {.name = "JrnNearEnd", .value = "False", .useAfter = enabled},
    {.name = "RecEmpty", .value = "False", .useAfter = enabled},
    {.name = "RecNearEnd", .value = "False", .useAfter = enabled},
    {.name = "SlpEmpty", .value = "False", .useAfter = enabled},
    {.name = "SlpNearEnd", .value = "False", .useAfter = enabled},
    {.name = "TrainingModeActive", .value = "False", .useAfter = enabled},

    {.name = "CapCompareFirmwareVersion", .value = "True", .since = "1.9"},
    {.name = "CapStatisticsReporting", .value = "False", .since = "1.8"},
    {.name = "CapUpdateFirmware", .value = "False", .since = "1.9"},
    {.name = "CapUpdateStatistics", .value = "False", .since = "1.8"},
    {.name = "CapAdditionalHeader", .value = "False", .since = "1.6"},
    {.name = "CapAdditionalLines", .value = "False"},
    {.name = "CapAdditionalTrailer", .value = "False", .since = "1.6"},
    {.name = "CapAmountAdjustment", .value = "False"},
    {.name = "CapAmountNotPaid", .value = "False", .useAfter = deprecated},
    {.name = "CapChangeDue", .value = "False", .since = "1.6"},
    {.name = "CapCheckTotal", .value = "False"},
    {.name = "CapCoverSensor", .value = "False"},
    {.name = "CapDoubleWidth", .value = "False"},
    {.name = "CapDuplicateReceipt", .value = "False"},
    {.name = "CapEmptyReceiptIsVoidable", .value = "False", .since = "1.6"},
    {.name = "CapFiscalReceiptStation", .value = "False", .since = "1.6"},
    {.name = "CapFiscalReceiptType", .value = "False", .since = "1.6"},
    {.name = "CapFixedOutput", .value = "False"},
    {.name = "CapHasVatTable", .value = "False"},
    {.name = "CapIndependentHeader", .value = "False"},
    {.name = "CapItemList", .value = "False"},
    {.name = "CapJrnEmptySensor", .value = "False"},
    {.name = "CapJrnNearEndSensor", .value = "False"},
    {.name = "CapJrnPresent", .value = "False"},
    {.name = "CapMultiContractor", .value = "False", .since = "1.6"},
    {.name = "CapNonFiscalMode", .value = "False"},
    {.name = "CapOnlyVoidLastItem", .value = "False", .since = "1.6"},
    {.name = "CapOrderAdjustmentFirst", .value = "False"},
    {.name = "CapPackageAdjustment", .value = "False", .since = "1.6"},
    {.name = "CapPercentAdjustment", .value = "False"},
    {.name = "CapPositiveAdjustment", .value = "False"},
    {.name = "CapPositiveSubtotalAdjustment", .value = "False", .since = "1.11"},
    {.name = "CapPostPreLine", .value = "False", .since = "1.6"},
    {.name = "CapPowerLossReport", .value = "False"},
    {.name = "CapPredefinedPaymentLines", .value = "False"},
    {.name = "CapReceiptNotPaid", .value = "False"},
    {.name = "CapEmptySensor", .value = "False"},
    {.name = "CapRecNearEndSensor", .value = "False"},
    {.name = "CapRecPresent", .value = "False"},
    {.name = "CapRemainingFiscalMemory", .value = "False"},
    {.name = "CapReservedWord", .value = "False"},
    {.name = "CapSetCurrency", .value = "False", .since = "1.6"},
    {.name = "CapSetHeader", .value = "False"},
    {.name = "CapSetPOSID", .value = "False"},
    {.name = "CapSetStoreFiscalID", .value = "False"},
    {.name = "CapSetTrailer", .value = "False"},
    {.name = "CapSetVatTable", .value = "False"},
    {.name = "CapSlpEmptySensor", .value = "False"},
    {.name = "CapSlpFiscalDocument", .value = "False"},
    {.name = "CapSlpFullSlip", .value = "False"},
    {.name = "CapSlpNearEndSensor", .value = "False"},
    {.name = "CapSlpPresent", .value = "False"},
    {.name = "CapSlpValidation", .value = "False"},
    {.name = "CapSubAmountAdjustment", .value = "False"},
    {.name = "CapSubPercentAdjustment", .value = "False"},
    {.name = "CapSubtotal", .value = "False"},
    {.name = "CapTotalizerType", .value = "False", .since = "1.6"},
    {.name = "CapTrainingMode", .value = "False"},
    {.name = "CapValidateJournal", .value = "False"},
    {.name = "CapXReport", .value = "False"},

    {.name = "DataCount", .value = "0", .useAfter = unsupported},
    {.name = "OutputID", .value = "0"},
    {.name = "PowerNotify", .value = "0", .mutability = writable},
    {.name = "PowerState", .value = "0"},
    {.name = "State", .value = "0", .useAfter = always},
    {.name = "DeviceControlVersion", .value = "0", .useAfter = always},
    {.name = "DeviceServiceVersion", .value = "0"},
    {.name = "PhysicalDeviceName", .value = "0"},
    {.name = "ActualCurrency", .value = "0", .since = "1.6", .useAfter = enabled},
    {.name = "AmountDecimalPlaces", .value = "0", .useAfter = enabled},
    {.name = "ContractorId", .value = "0", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "CountryCode", .value = "0", .useAfter = enabled},
    {.name = "DateType", .value = "0", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "DescriptionLength", .value = "0"},
    {.name = "ErrorLevel", .value = "0"},
    {.name = "ErrorOutID", .value = "0", .useAfter = enabled},
    {.name = "ErrorState", .value = "0"},
    {.name = "ErrorStation", .value = "0"},
    {.name = "FiscalReceiptStation",
     .value = "0",
     .since = "1.6",
     .useAfter = enabled,
     .mutability = writable},
    {.name = "FiscalReceiptType", .value = "0", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "MessageLength", .value = "0"},
    {.name = "MessageType", .value = "0", .since = "1.6", .mutability = writable},
    {.name = "NumHeaderLines", .value = "0"},
    {.name = "NumTrailerLines", .value = "0"},
    {.name = "NumVatRates", .value = "0"},
    {.name = "PrinterState", .value = "0", .useAfter = enabled},
    {.name = "QuantityDecimalPlaces", .value = "0", .useAfter = enabled},
    {.name = "QuantityLength", .value = "0", .useAfter = enabled},
    {.name = "RemainingFiscalMemory", .value = "0", .useAfter = enabled},
    {.name = "SlipSelection", .value = "0", .useAfter = enabled, .mutability = writable},
    {.name = "TotalizerType", .value = "0", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "CapPowerReporting", .value = "0"},

    {.name = "CheckHealthText", .value = ""},
    {.name = "DeviceControlDescription", .value = "", .useAfter = always},
    {.name = "DeviceServiceDescription", .value = ""},
    {.name = "PhysicalDeviceDescription", .value = ""},
    {.name = "AdditionalHeader", .value = "", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "AdditionalTrailer", .value = "", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "ChangeDue", .value = "", .since = "1.6", .mutability = writable},
    {.name = "ErrorString", .value = ""},
    {.name = "PostLine", .value = "", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "PredefinedPaymentLines", .value = ""},
    {.name = "PreLine", .value = "", .since = "1.6", .useAfter = enabled, .mutability = writable},
    {.name = "ReservedWord", .value = ""},
};

constexpr int propertyCode = 1;

} // namespace

void addOposProperties(TFiscalDevice& device) {
    for (const OposProperty& property : properties) {
        device.opos_AddProperties(propertyCode, property.name, property.value, property.since,
                                  property.useAfter, property.mutability);
    }
}

} // namespace vexo
