// Errors of the link to a server, of logo files, and of the folders and files that the engine is given.
#pragma once

#include "common/error_texts/error_row.h"

namespace vexo::error_texts {

inline constexpr Row clientServerLink[] = {
    {.code = -23000,
     .en = "No internet connection.",
     .bg = "Не е налична интернет връзка.",
     .pl = "Brak komunikacji z Internetem."},
    {.code = -23001,
     .en = "Client can not connect to the server.",
     .bg = "Клиентското приложение не успява да се свърже със сървъра.",
     .pl = "Klient nie może połączyć się z serwerem."},
    {.code = -23002,
     .en = "Client can not register calback.",
     .pl = "Klient nie może zarejestrować wywołania zwrotnego."},
    {.code = -23003,
     .en = "Client can not disconnect properly from the server.",
     .pl = "Klient nie może poprawnie odłączyć się od serwera."},
    {.code = -23004,
     .en = "Client can not get user table from the server.",
     .bg = "Клиентското приложение не успява да получи таблица с данни от сървъра.",
     .pl = "Klient nie może pobrać tabeli użytkownika z serwera."},
    {.code = -23005,
     .en = "Client can not clear old transactions from the server.",
     .bg = "Клиентското приложение не успява да изтрие старите транзакции от сървъра.",
     .pl = "Klient nie może usunąć starych transakcji z serwera."},
    {.code = -23006,
     .en = "Client can not broadcast the message.",
     .pl = "Klient nie może wysłać wiadomości."},
    {.code = -23007,
     .en = "Client can not execute update method (2).",
     .pl = "Klient nie może wykonać aktualizacji."},
};

inline constexpr Row logoFile[] = {
    {.code = -42000, .en = "getLogoFromPrinterToFile: Exception error"},
    {.code = -42001, .en = "getLogoFromPrinterToFile: Can not create target folder."},
    {.code = -42002, .en = "getLogoFromPrinterToFile: can not save logo to file;"},
    {.code = -42003, .en = "getLogoFromPrinterToFile: Wrong file name."},
    {.code = -42004, .en = "saveLogoFromFileToPrinter: file not exist."},
    {.code = -42005, .en = "saveLogoFromFileToPrinter: wrong file type."},
};

inline constexpr Row serverDatabase[] = {
    {.code = -43011,
     .en = "Access to the destination folder is denied.",
     .bg = "Достъпа до целевата папка е отказан."},
    {.code = -43012, .en = "Target file not exist.", .bg = "Целевият файл не съществува."},
    {.code = -43076, .en = "Invalid \"FOLDER_PATH\""},
};

} // namespace vexo::error_texts
