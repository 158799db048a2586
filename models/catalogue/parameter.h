// The words in which the catalogue describes a command's parameters. Each kind of parameter starts with its
// usual lengths and checks, and a row says only where it departs from them:
//
//     integer("Department", 0, 99).optional().byDefault(0)
#pragma once

#include "device/catalogue/parameter.h"

#include <algorithm>
#include <string_view>

namespace vexo::catalogue {

/// A limit or a default, written as a whole number or as the exact text.
class Literal {
public:
    constexpr Literal(const char* text = "") : text_(text) {}
    constexpr Literal(int number) : number_(number) {}

    QString toString() const { return text_ ? QString(text_) : QString::number(number_); }

private:
    const char* text_ = nullptr;
    int number_ = 0;
};

constexpr TCheckOptions presence{TCheckParamOption::Presence};
constexpr TCheckOptions type{TCheckParamOption::ParamType};
constexpr TCheckOptions upperLimit{TCheckParamOption::UpperLimit};
constexpr TCheckOptions lowLimit{TCheckParamOption::LowLimit};
constexpr TCheckOptions maxLength{TCheckParamOption::MaxLength};
constexpr TCheckOptions minLength{TCheckParamOption::MinLength};
constexpr TCheckOptions listedValue{TCheckParamOption::EnumeratedList};
constexpr TCheckOptions limits = upperLimit | lowLimit;
constexpr TCheckOptions lengths = maxLength | minLength;

struct Parameter {
    const char* name;
    TParameterType valueType;
    Literal low;
    Literal high;
    int shortest;
    int longest;
    TCheckOptions checks;
    Literal initial;
    /// Separated by "|"; null for none.
    const char* values = nullptr;

    template <typename Field>
    constexpr Parameter with(Field Parameter::*field, Field value) const {
        Parameter changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr Parameter named(const char* other) const { return with(&Parameter::name, other); }
    constexpr Parameter byDefault(Literal value) const { return with(&Parameter::initial, value); }
    constexpr Parameter range(Literal from, Literal to) const {
        return with(&Parameter::low, from).with(&Parameter::high, to);
    }
    constexpr Parameter length(int from, int to) const {
        return with(&Parameter::shortest, from).with(&Parameter::longest, to);
    }

    constexpr Parameter checking(TCheckOptions only) const { return with(&Parameter::checks, only); }
    constexpr Parameter alsoChecking(TCheckOptions more) const { return checking(checks | more); }
    constexpr Parameter notChecking(TCheckOptions fewer) const {
        return checking(TCheckOptions(checks.mask() & ~fewer.mask()));
    }
    constexpr Parameter optional() const { return notChecking(presence); }
    constexpr Parameter unchecked() const { return checking({}); }

    /// Names the values for clients, without refusing others.
    constexpr Parameter listing(const char* list) const { return with(&Parameter::values, list); }
    /// Names the values and refuses any other.
    constexpr Parameter oneOf(const char* list) const { return listing(list).alsoChecking(listedValue); }
};

constexpr int widthOf(int number) {
    int width = number < 0 ? 2 : 1;
    while ((number /= 10) != 0)
        ++width;
    return width;
}

constexpr Parameter integer(const char* name, int low, int high) {
    return {.name = name,
            .valueType = TParameterType::ptInteger,
            .low = low,
            .high = high,
            .shortest = 1,
            .longest = std::max(widthOf(low), widthOf(high)),
            .checks = presence | type | limits};
}

constexpr Parameter flag(const char* name) {
    return integer(name, 0, 1);
}

/// A digit from a list, without limits.
constexpr Parameter digitOf(const char* name, const char* list) {
    return integer(name, 0, 9).range("", "").checking(presence).oneOf(list);
}

/// The one value that selects what a command does.
constexpr Parameter fixedNumber(const char* name, int value) {
    return integer(name, value, value).length(widthOf(value), widthOf(value)).byDefault(value);
}

constexpr Parameter text(const char* name, int shortest, int longest) {
    return {.name = name,
            .valueType = TParameterType::ptString,
            .shortest = shortest,
            .longest = longest,
            .checks = presence | lengths};
}

/// A text that may be empty.
constexpr Parameter textUpTo(const char* name, int longest) {
    return text(name, 0, longest).optional();
}

/// The one letter that selects what a command does.
constexpr Parameter fixedLetter(const char* name, const char* letter) {
    return text(name, 1, 1).oneOf(letter).byDefault(letter);
}

/// A number with decimals, as long as its limits are written.
constexpr Parameter decimal(const char* name, TParameterType valueType, const char* low, const char* high) {
    const auto lowWidth = static_cast<int>(std::string_view(low).size());
    const auto highWidth = static_cast<int>(std::string_view(high).size());
    return {.name = name,
            .valueType = valueType,
            .low = low,
            .high = high,
            .shortest = lowWidth,
            .longest = highWidth,
            .checks = presence | limits};
}

/// Two decimals.
constexpr Parameter money(const char* name, const char* low, const char* high = "9999999.99") {
    return decimal(name, TParameterType::ptRealForCurrency, low, high);
}

constexpr Parameter money(const char* name) {
    return money(name, "0.00");
}

/// Three decimals.
constexpr Parameter quantity(const char* name, const char* high) {
    return decimal(name, TParameterType::ptRealForQuantity, "0.001", high);
}

/// Four decimals.
constexpr Parameter exchangeRate(const char* name, const char* high) {
    return decimal(name, TParameterType::ptRealForExchange, "0.0000", high);
}

} // namespace vexo::catalogue
