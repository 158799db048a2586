#include "device/description.h"

#include "device/custom_code_page.h"

namespace vexo {

void TDeviceDependent::setCountry(TSCountries country) {
    country_ = country;
    if (country == TSCountries::Unknown)
        CodePage = westernCodePage;
    if (country == TSCountries::Bulgaria || country == TSCountries::Georgia)
        CodePage = cyrillicCodePage;
    if (country == TSCountries::Georgia) {
        CustomCodePage = true;
        CustomCodePageCode = mkhedruliCodePageCode;
    }
}

bool TDeviceDependent::usesMkhedruli() const {
    return CustomCodePage && CustomCodePageCode == mkhedruliCodePageCode;
}

void TDeviceDependent::Assign(const TDeviceDependent& source) {
    pcrs = source.pcrs;
    cmds.Assign(source.cmds);
    TransportSupport = source.TransportSupport;
    SalesLimitations = source.SalesLimitations;
    LowLevel.Assign(source.LowLevel);
    i90.Assign(source.i90);
    CodePage = source.CodePage;
    CustomCodePage = source.CustomCodePage;
    CustomCodePageCode = source.CustomCodePageCode;
    DeviceType = source.DeviceType;
    setCountry(source.Country());
}

} // namespace vexo
