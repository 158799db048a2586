// Numbers of the device commands that the engine sends of its own accord.
#pragma once

#include <QtGlobal>

namespace vexo::cmd {

inline constexpr quint16 readStatus = 74;
inline constexpr quint16 deviceInformation = 90;
inline constexpr quint16 deviceVariable = 255;

} // namespace vexo::cmd
