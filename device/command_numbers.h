// Numbers of the device commands that the engine sends of its own accord or has to recognise.
#pragma once

#include <QtGlobal>

namespace vexo::cmd {

inline constexpr quint16 openFiscalReceipt = 48;
inline constexpr quint16 setDateTime = 61;
inline constexpr quint16 readDateTime = 62;
inline constexpr quint16 readStatus = 74;
inline constexpr quint16 deviceInformation = 90;
inline constexpr quint16 setOperatorPassword = 101;
inline constexpr quint16 stampOperation = 127;
inline constexpr quint16 taxAuthorityFiles = 128;
inline constexpr quint16 uploadLogo = 202;
inline constexpr quint16 uploadStamp = 203;
inline constexpr quint16 uploadCertificate = 204;
inline constexpr quint16 uploadProfile = 205;
inline constexpr quint16 serviceOperations = 253;
inline constexpr quint16 deviceVariable = 255;

} // namespace vexo::cmd
