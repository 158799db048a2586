// Errors of the device's flash memory and USB drive.
#pragma once

#include "common/error_texts/error_row.h"

namespace vexo::error_texts {

inline constexpr Row flashMemory[] = {
    {.code = -113000,
     .en = "Flash memory error: Reading ID error",
     .ro = "Eroare memorie flash: Eroare citire ID"},
    {.code = -113001,
     .en = "Flash memory error: Sector size error",
     .ro = "Eroare memorie flash: Eroare marime sector"},
};

inline constexpr Row usbDrive[] = {
    {.code = -170000,
     .en = "USB error: Host init error",
     .ro = "Eroare USB: Eroare initializare Host",
     .bg = "USB грешка: Грешка при инициализация на хост",
     .pl = "Błąd USB: Błąd inicjowania hosta"},
    {.code = -170001, .en = "USB error: No device", .ro = "Eroare USB: Lipsa aparat"},
    {.code = -170002, .en = "USB error: No filesystem", .ro = "Eroare USB: Lipsa fisier sistem"},
    {.code = -170003, .en = "USB error: File open error", .ro = "Eroare USB: Eroare la deschidere fisier"},
    {.code = -170004, .en = "USB error: File copy error", .ro = "Eroare USB: Eroare la copiere fisier"},
    {.code = -170005, .en = "USB error: File unpack error", .ro = "Eroare USB: Eroare la dezarhivare fisier"},
};

} // namespace vexo::error_texts
