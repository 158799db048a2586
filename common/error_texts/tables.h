// The catalogue's tables: which interval of codes each one answers for, and in which languages.
#pragma once

#include "common/error_texts/card_readers.h"
#include "common/error_texts/command_checks.h"
#include "common/error_texts/device_databases.h"
#include "common/error_texts/device_general.h"
#include "common/error_texts/device_modules.h"
#include "common/error_texts/device_network.h"
#include "common/error_texts/device_old_style.h"
#include "common/error_texts/device_parameters.h"
#include "common/error_texts/device_pin_pad.h"
#include "common/error_texts/device_printer.h"
#include "common/error_texts/device_records.h"
#include "common/error_texts/device_registration.h"
#include "common/error_texts/device_service.h"
#include "common/error_texts/device_storage.h"
#include "common/error_texts/device_tax_authority.h"
#include "common/error_texts/engine.h"
#include "common/error_texts/files_and_links.h"
#include "common/error_texts/generic.h"

#include <span>

namespace vexo::error_texts {

struct Table {
    int number;
    int lowest;
    int highest;
    /// None for the families of server-side systems, whose codes never arise here.
    std::span<const Row> rows = {};
    bool hasRomanian = true;
    bool hasPolish = true;
};

inline constexpr Table tables[] = {
    {.number = 1,
     .lowest = 1,
     .highest = 52,
     .rows = pinPadResults,
     .hasRomanian = false,
     .hasPolish = false},
    {.number = 2, .lowest = -150608, .highest = -150001, .rows = oldStyle, .hasPolish = false},
    {.number = 3, .lowest = -100008, .highest = -100001, .rows = deviceGeneral},
    {.number = 4, .lowest = -100116, .highest = -100100, .rows = fiscalMemory},
    {.number = 5, .lowest = -100414, .highest = -100400, .rows = printingMechanism},
    {.number = 6, .lowest = -100511, .highest = -100500, .rows = deviceSystem},
    {.number = 7, .lowest = -101016, .highest = -101000, .rows = deviceLogic},
    {.number = 8, .lowest = -101500, .highest = -101500, .rows = deviceUpdate},
    {.number = 9, .lowest = -102018, .highest = -102000, .rows = batteryAndSetUp},
    {.number = 10, .lowest = -103008, .highest = -103000, .rows = articles},
    {.number = 11, .lowest = -104012, .highest = -104000, .rows = serviceOperations},
    {.number = 12, .lowest = -105013, .highest = -105000, .rows = electronicJournal},
    {.number = 13, .lowest = -106004, .highest = -106000, .rows = clients},
    {.number = 14, .lowest = -107007, .highest = -107001, .rows = certificates},
    {.number = 15, .lowest = -109986, .highest = -109981, .rows = smartCard},
    {.number = 16, .lowest = -110025, .highest = -110000, .rows = samModule},
    {.number = 17, .lowest = -110112, .highest = -110100, .rows = deviceState},
    {.number = 18, .lowest = -110226, .highest = -110200, .rows = revenueServer},
    {.number = 19, .lowest = -110496, .highest = -110400, .rows = revenueConnection},
    {.number = 20, .lowest = -110301, .highest = -110300, .rows = working},
    {.number = 21, .lowest = -110511, .highest = -110500, .rows = modem},
    {.number = 22, .lowest = -110601, .highest = -110601, .rows = accessPoint},
    {.number = 23, .lowest = -110706, .highest = -110700, .rows = network},
    {.number = 24, .lowest = -110855, .highest = -110800, .rows = taxTerminal},
    {.number = 25, .lowest = -110979, .highest = -110900, .rows = fiscalStorage, .hasPolish = false},
    {.number = 26, .lowest = -111094, .highest = -111000, .rows = registration},
    {.number = 27, .lowest = -111703, .highest = -111500, .rows = devicePinPad},
    {.number = 28, .lowest = -112008, .highest = -112000, .rows = fiscalPrinter},
    {.number = 29, .lowest = -112199, .highest = -112100, .rows = parameterSyntax},
    {.number = 30, .lowest = -112299, .highest = -112200, .rows = parameterValue},
    {.number = 31, .lowest = -113001, .highest = -113000, .rows = flashMemory},
    {.number = 32, .lowest = -114000, .highest = -114000, .rows = posTerminal},
    {.number = 33, .lowest = -117999, .highest = -114998, .rows = cryptoModule},
    {.number = 34, .lowest = -118007, .highest = -118000, .rows = cashRegisterServer},
    {.number = 35, .lowest = -170005, .highest = -170000, .rows = usbDrive},
    {.number = 36, .lowest = -120003, .highest = -120000, .rows = programming},
    {.number = 37, .lowest = -25, .highest = -1, .rows = generic},
    {.number = 38, .lowest = -10014, .highest = -10000, .rows = mifareReader},
    {.number = 39, .lowest = -10530, .highest = -10500, .rows = commandChecks},
    {.number = 40, .lowest = -16521, .highest = -16500, .rows = pinPadThread},
    {.number = 41, .lowest = -23007, .highest = -23000, .rows = clientServerLink},
    {.number = 42, .lowest = -43149, .highest = -43001, .rows = serverDatabase},
    {.number = 43, .lowest = -20566, .highest = -20500, .hasPolish = false}, // voucher server
    {.number = 44, .lowest = -26017, .highest = -26000, .hasPolish = false}, // update server
    {.number = 45, .lowest = -27015, .highest = -27000, .hasPolish = false}, // update device lists
    {.number = 46, .lowest = -28025, .highest = -28000, .hasPolish = false}, // terminal management
    {.number = 47, .lowest = -29014, .highest = -29000},                     // server file store
    {.number = 48, .lowest = -35006, .highest = -35000, .hasPolish = false}, // update database
    {.number = 49, .lowest = -33065, .highest = -33000, .rows = engine},
    {.number = 50, .lowest = -38014, .highest = -38000}, // production system
    {.number = 51, .lowest = -42005, .highest = -42000, .rows = logoFile, .hasPolish = false},
};

} // namespace vexo::error_texts
