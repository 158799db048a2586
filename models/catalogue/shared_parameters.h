// Parameters that occur in more than one group of the catalogue.
#pragma once

#include "models/catalogue/parameter.h"

#include <limits>

namespace vexo::catalogue {

constexpr int minInteger = std::numeric_limits<int>::min();
constexpr int maxInteger = std::numeric_limits<int>::max();
constexpr int maxDocumentNumber = 99999999;
/// The fiscal memory has room for this many daily reports.
constexpr int maxZReport = 2500;

constexpr Parameter documentNumber(const char* name) {
    return integer(name, 1, maxDocumentNumber);
}

constexpr Parameter zReportNumber(const char* name) {
    return integer(name, 1, maxZReport);
}

constexpr Parameter operatorNumber(const char* name) {
    return integer(name, 1, 30);
}

constexpr Parameter pluNumber(const char* name, int maxPlu) {
    return integer(name, 1, maxPlu).length(1, 6);
}

constexpr Parameter password(const char* name) {
    return text(name, 4, 8);
}

/// A date alone, or with the time and "DST".
constexpr Parameter dateAndTime(const char* name) {
    return text(name, 8, 21);
}

/// A percentage; 100.02 marks a group that is switched off.
constexpr Parameter vatRate(const char* name) {
    return money(name, "0.00", "100.02");
}

/// An amount as the device totals it.
constexpr Parameter total(const char* name) {
    return money(name).unchecked();
}

/// An amount that is not padded to a least length.
constexpr Parameter shortAmount(const char* name) {
    return money(name).length(1, 10);
}

constexpr Parameter clockReading = text("DateTime", 17, 21);
constexpr Parameter headerLineIndex = integer("LineIndex", 1, 10).notChecking(type);
constexpr Parameter operatorCode = operatorNumber("OperatorCode").notChecking(type);

} // namespace vexo::catalogue
