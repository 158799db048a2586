// Errors of the device's articles, clients and certificates.
#pragma once

#include "common/error_texts/error_row.h"

namespace vexo::error_texts {

inline constexpr Row articles[] = {
    {.code = -103000,
     .en = "PLU database error: PLU database is not found",
     .ro = "Eroare baza PLU:  Baza de date PLU inexistenta"},
    {.code = -103001,
     .en = "PLU database error: PLU code already exists",
     .ro = "Eroare baza PLU:  codul PLU existent"},
    {.code = -103002,
     .en = "PLU database error: Barcode already exists",
     .ro = "Eroare baza PLU:  Cod bare existent"},
    {.code = -103003,
     .en = "PLU database error: PLU database is full",
     .ro = "Eroare baza PLU:  Baza date PLU plina"},
    {.code = -103004, .en = "PLU database error: PLU has turnover", .ro = "Eroare baza PLU:  PLU are rulaj"},
    {.code = -103005,
     .en = "PLU database error: In the PLU base has an article with same name.",
     .ro = "Eroare baza PLU:  Nume PLU existent."},
    {.code = -103006,
     .en = "PLU database error: PLU name is not unique.",
     .ro = "Eroare baza PLU:  Nume PLU duplicat"},
    {.code = -103007,
     .en = "PLU database error: Database format is not compatible.",
     .ro = "Eroare baza PLU:  Formatul bazei de date nu e compatibil."},
    {.code = -103008, .en = "Can\"t open the PLU database file", .ro = "Baza date PLU nu poate fi deschisa"},
};

inline constexpr Row clients[] = {
    {.code = -106000,
     .en = "Client database error: Firm does not exist",
     .ro = "Eroare baza de date client: Firma inexistenta"},
    {.code = -106001,
     .en = "Client database error: Firmcode already exists",
     .ro = "Eroare baza de date client: Cod firma existent"},
    {.code = -106002,
     .en = "Client database error: EIK already exists",
     .ro = "Eroare baza de date client: CUI existent"},
    {.code = -106003,
     .en = "Client database error: Firm database is full",
     .ro = "Eroare baza de date client: Baza date firme plina"},
    {.code = -106004,
     .en = "Client database error: Firm database is not found",
     .ro = "Eroare baza de date client: Baza date firme inexistenta"},
};

inline constexpr Row certificates[] = {
    {.code = -107001, .en = "Invalid certificate.", .ro = "Certificat invalid."},
    {.code = -107002, .en = "Certificate exist.", .ro = "Certificat existent."},
    {.code = -107003, .en = "Certificate unpack failed.", .ro = "Dezarhivare certificat esuata."},
    {.code = -107004, .en = "Wrong certificate password.", .ro = "Parola certificat gresita."},
    {.code = -107005, .en = "File write error.", .ro = "Eroare scriere fisier."},
    {.code = -107006, .en = "File read error.", .ro = "Eroare citire fisier."},
    {.code = -107007, .en = "Certificate not found.", .ro = "Certificatul nu a fost gasit."},
};

} // namespace vexo::error_texts
