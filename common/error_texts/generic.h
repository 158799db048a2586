// The results that any operation may have.
#pragma once

#include "common/error_texts/error_row.h"

namespace vexo::error_texts {

inline constexpr Row generic[] = {
    {.code = -1, .en = "General error / Unknown error.", .bg = "Неизвестна грешка", .pl = "Błąd ogólny."},
    {.code = -2,
     .en = "Create error.",
     .bg = "Грешката възниква при създаването на някакъв обект.",
     .pl = "Utwórz błąd."},
    {.code = -3, .en = "Open error", .bg = "Грешка при отваряне.", .pl = "Błąd otwarcia."},
    {.code = -4, .en = "Close error", .bg = "Грешка при затваряне.", .pl = "Błąd zamknięcia."},
    {.code = -5,
     .en = "Device or resource busy.",
     .bg = "Устройството е заето в момента.",
     .pl = "Praca w toku."},
    {.code = -6,
     .en = "Timeout expired.",
     .bg =
         "Изход от процедура или метод по време. (Устройството не е отговорило в рамките на зададен предварително интервал.)",
     .pl = "Limit czasu upłynął."},
    {.code = -7,
     .en = "The operation is not supported.",
     .bg = "Операцията не се поддържа.",
     .pl = "Operacja niedozwolona."},
    {.code = -8,
     .en = "Memory allocation error.",
     .bg = "Грешка при заделяне на памет.",
     .pl = "Błąd pamięci."},
    {.code = -9, .en = "Invalid parameter.", .bg = "Невалиден параметър.", .pl = "Niewłaściwy parametr."},
    {.code = -10, .en = "Input/Output error", .bg = "Входно/изходна грешка.", .pl = "Błąd wejścia/wyjścia."},
    {.code = -11, .en = "CRC error.", .bg = "Грешка при изчисляване на чек сума.", .pl = "Błąd CRC."},
    {.code = -12, .en = "Flash memory error.", .pl = "Błąd pamięci CRC."},
    {.code = -13, .en = "EEPROM error", .pl = "Błąd EEPROM."},
    {.code = -14, .en = "Device error.", .pl = "Błąd urządzenia."},
    {.code = -15,
     .en = "The operation is not implemented.",
     .bg = "Операцията не е разрешена.",
     .pl = "Operacja nie jest zaimplementowana."},
    {.code = -16, .en = "The device or resource does not exists.", .pl = "Nieodnaleziono urządzenia."},
    {.code = -17, .en = "Invalid command.", .bg = "Невалидна команда.", .pl = "Niepoprawne polecenie."},
    {.code = -18, .en = "Not exist object.", .bg = "Не е създаден обект.", .pl = "Obiekt nie istnieje."},
    {.code = -19, .en = "No more items or operations", .pl = "Operacja nie powiodła się."},
    {.code = -20,
     .en = "Command failed",
     .bg = "Изпълнението на командата е неуспешно",
     .pl = "Operacja nie powiodła się."},
    {.code = -21, .en = "Invalid command", .bg = "Невалидна команда", .pl = "Niepoprawna komenda."},
    {.code = -22, .en = "No registered", .pl = "Brak rejestracji."},
    {.code = -23,
     .en =
         "Error which was obtained in GetStatus method. Some bits in the status bytes of the fiscal device was raised.",
     .bg = "Грешка, получена при вдигане на някой от флаговете в статус байтовете на фискалното устройство.",
     .pl = "Błąd."},
};

} // namespace vexo::error_texts
