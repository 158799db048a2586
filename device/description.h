// Everything the device engine knows about the model it drives. A model description fills it.
#pragma once

#include "device/catalogue/command.h"
#include "device/device_information.h"
#include "device/pcr.h"
#include "device/status_table.h"
#include "platform/code_page.h"

namespace vexo {

struct TTransportSupport {
    bool RS232 = true;
    bool TCPIP = false;
};

struct TSignificantDigitsCount {
    int rowQuantity = 8;
    int maxDaySum = 14;
    int maxSaleSum = 11;
    int maxSinglePrice = 10;
    int maxRowPrice = 10;
    int maxRowPriceWithCorrection = 10;
    int maxInOutSum = 11;
    int maxSubtotalSum = 11;
    int maxSubtotalWithCorrection = 11;
};

/// Descriptive only: the device enforces these, the engine does not.
struct TSalesLimitations {
    TSignificantDigitsCount numberOfSignificantDigits;
    int maxNumberOfRowsPerSale = 1000;
    int maxNumberOfSaleRowsPerSale = 380;
    /// -1 for no limit.
    int maxNumberOfSalesPerZReport = -1;
};

class TDeviceDependent {
public:
    /// Without an owner its commands can't be executed and its device information can't be read.
    explicit TDeviceDependent(TFiscalDevice* owner = nullptr) : i90(owner), cmds(owner) {}

    TTransportSupport TransportSupport;
    TSalesLimitations SalesLimitations;
    TLowLevel LowLevel;
    TI90 i90;
    int CodePage = westernCodePage;
    bool CustomCodePage = false;
    int CustomCodePageCode = 0;
    TFiscalDeviceType DeviceType = TFiscalDeviceType::FiscalPrinter;
    TCustomCommands cmds;
    TPCR pcrs;

    TSCountries Country() const { return country_; }
    /// `Unknown`, `Bulgaria` and `Georgia` also set the code page.
    void setCountry(TSCountries country);

    bool usesMkhedruli() const;

    void Assign(const TDeviceDependent& source);

private:
    TSCountries country_ = TSCountries::Unknown;
};

} // namespace vexo
