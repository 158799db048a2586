// The enumerations that the parts of the device core share. Their numeric values are seen by clients.
#pragma once

#include <QtGlobal>

namespace vexo {

enum class TFiscalDeviceType : quint8 { FiscalPrinter, ElectronicCashRegister };

enum class TSCountries : quint8 {
    Unknown,
    Bulgaria,
    Georgia,
    Moldova,
    Romania,
    Austria,
    Kosovo,
    Ethiopia,
    Malawi,
    Kenya,
    Russia,
    Kazakhstan,
    Belarus,
    FederationBosniaAndHerzegovina,
    Poland,
    Albania,
    Serbia,
};

/// The levels at which a status bit can count as an error.
enum class TErrorChecking : quint8 { ccProduction, ccDevelopmentAndTest, ccService, ccEndUser };

enum class TPacketFormat : quint8 { protocol_Type1, protocol_Type2 };
enum class TTargetSize : quint8 { tsByte, tsWord };
enum class TCommunicationType : quint8 { ct_RS232, ct_TCPIP, ct_Bluetooth, ct_Dock_RS, ct_Unknown };
enum class TDataDirection : quint8 { toDevice, fromDevice };
enum class TErrorStyle : quint8 { errorCode, pfStyle };

enum class TMayUseAfter : quint8 {
    mua_NotSupported,
    mua_Deprecated,
    mua_Always,
    mua_Open,
    mua_OpenClaim,
    mua_OpenClaimEnable,
};

enum class TRWType : quint8 { rwt_ReadWrite, rwt_ReadOnly };

} // namespace vexo
