#include "server/cfd_vexo.h"
#include "server/driver.h"

#include <algorithm>

namespace vexo {
namespace {

int clamped(quint8 index) {
    return std::min<int>(index, 7);
}

TLowLevel& statusTable(Driver& driver) {
    return driver.dm.FiscalDevice1.dd.LowLevel;
}

} // namespace

#define VEXO_STATUS_BIT(name, byteIndex, bitIndex)                                                           \
    bool TCFD_VEXO::name() {                                                                                 \
        return driver().dm.settings.Connected.toDevice && get_SBit_State(byteIndex, bitIndex);               \
    }

VEXO_STATUS_BIT(eSBit_GeneralError_Sharp, 0, 5)
VEXO_STATUS_BIT(eSBit_PrintingMechanism, 0, 4)
VEXO_STATUS_BIT(eSBit_ClockIsNotSynchronized, 0, 2)
VEXO_STATUS_BIT(eSBit_CommandCodeIsInvalid, 0, 1)
VEXO_STATUS_BIT(eSBit_SyntaxError, 0, 0)
VEXO_STATUS_BIT(eSBit_CommandNotPermitted, 1, 1)
VEXO_STATUS_BIT(eSBit_Overflow, 1, 0)
VEXO_STATUS_BIT(eSBit_EJIsFull, 2, 2)
VEXO_STATUS_BIT(eSBit_EndOfPaper, 2, 0)
VEXO_STATUS_BIT(eSBit_FM_NotFound, 4, 6)
VEXO_STATUS_BIT(eSBit_FM_NotAccess, 4, 0)
VEXO_STATUS_BIT(eSBit_FM_Full, 4, 4)
VEXO_STATUS_BIT(eSBit_GeneralError_Star, 4, 5)
VEXO_STATUS_BIT(iSBit_Cover_IsOpen, 0, 6)
VEXO_STATUS_BIT(iSBit_No_ClientDisplay, 0, 3)
VEXO_STATUS_BIT(iSBit_24h_AfterDayOpening, 1, 2)
VEXO_STATUS_BIT(iSBit_Receipt_Nonfiscal, 2, 5)
VEXO_STATUS_BIT(iSBit_EJ_NearlyFull, 2, 4)
VEXO_STATUS_BIT(iSBit_Receipt_Fiscal, 2, 3)
VEXO_STATUS_BIT(iSBit_Near_PaperEnd, 2, 1)
VEXO_STATUS_BIT(iSBit_LessThan_60_Reports, 4, 3)
VEXO_STATUS_BIT(iSBit_Number_SFM_Set, 4, 2)
VEXO_STATUS_BIT(iSBit_Number_Tax_Set, 4, 1)
VEXO_STATUS_BIT(iSBit_VAT_Set, 5, 4)
VEXO_STATUS_BIT(iSBit_Device_Fiscalized, 5, 3)
VEXO_STATUS_BIT(iSBit_FM_Formated, 5, 1)

#undef VEXO_STATUS_BIT

bool TCFD_VEXO::get_SBit_State(quint8 byteIndex, quint8 bitIndex) {
    return statusTable(driver()).get_sBytesState(clamped(byteIndex), clamped(bitIndex));
}

QString TCFD_VEXO::get_SBit_Description(quint8 byteIndex, quint8 bitIndex) {
    return statusTable(driver()).get_sBytesDescription(clamped(byteIndex), clamped(bitIndex),
                                                       driver().dm.settings.statusTextSlot());
}

bool TCFD_VEXO::get_SBit_ErrorChecking(quint8 byteIndex, quint8 bitIndex) {
    return statusTable(driver()).get_sBytesCheckingFor(clamped(byteIndex), clamped(bitIndex),
                                                       TErrorChecking::ccEndUser);
}

bool TCFD_VEXO::set_SBit_ErrorChecking(quint8 byteIndex, quint8 bitIndex, bool Value) {
    return statusTable(driver()).set_sBytesCheckingForAll(clamped(byteIndex), clamped(bitIndex), Value);
}

} // namespace vexo
