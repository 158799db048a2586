#include "device/catalogue/checks.h"

#include "common/error_codes.h"
#include "common/misc.h"
#include "device/exchange.h"
#include "platform/formats.h"

#include <algorithm>

namespace vexo {
namespace {

using Check = TCheckParamOption;
using Type = TParameterType;

struct LimitCodes {
    int tooHigh;
    int tooLow;
};

struct RealType {
    int decimals;
    LimitCodes input;
    LimitCodes output;
};

constexpr LimitCodes inputCurrency{.tooHigh = err::inputCurrencyTooHigh, .tooLow = err::inputCurrencyTooLow};
constexpr LimitCodes inputQuantity{.tooHigh = err::inputQuantityTooHigh, .tooLow = err::inputQuantityTooLow};
constexpr LimitCodes outputCurrency{.tooHigh = err::outputCurrencyTooHigh,
                                    .tooLow = err::outputCurrencyTooLow};
constexpr LimitCodes outputQuantity{.tooHigh = err::outputQuantityTooHigh,
                                    .tooLow = err::outputQuantityTooLow};

RealType realTypeOf(Type type) {
    switch (type) {
    case Type::ptRealForCurrency:
        return {.decimals = 2, .input = inputCurrency, .output = outputCurrency};
    case Type::ptRealForQuantity:
        return {.decimals = 3, .input = inputQuantity, .output = outputQuantity};
    default:
        return {.decimals = 4, .input = inputCurrency, .output = outputQuantity};
    }
}

bool wants(const TIOItem& parameter, Check check) {
    return parameter.Properties.CheckOptions.contains(check);
}

/// A limit that can't be read lets no value pass.
template <typename Number, typename Parser>
int checkLimits(const TIOItem& parameter, Number value, Parser parse, LimitCodes codes) {
    if (wants(parameter, Check::UpperLimit)) {
        const auto limit = parse(parameter.Properties.UpperLimitValue);
        if (!limit || value > *limit)
            return codes.tooHigh;
    }
    if (wants(parameter, Check::LowLimit)) {
        const auto limit = parse(parameter.Properties.LowLimitValue);
        if (!limit || value < *limit)
            return codes.tooLow;
    }
    return err::none;
}

int checkLength(const TIOItem& parameter, qsizetype length, LimitCodes codes) {
    if (wants(parameter, Check::MaxLength) && length > parameter.Properties.MaxLengthValue)
        return codes.tooHigh;
    if (wants(parameter, Check::MinLength) && length < parameter.Properties.MinLengthValue)
        return codes.tooLow;
    return err::none;
}

bool isAllowed(const TIOItem& parameter) {
    const TEnumeratedValues& allowed = parameter.Properties.EnumeratedValues;
    return !wants(parameter, Check::EnumeratedList) ||
           std::ranges::find(allowed, parameter.Value, &TEnumeratedListItem::Value) != allowed.end();
}

/// The upper limit alone admits 64 bits; the type check and the lower limit want 32.
int checkIntegerInput(const TIOItem& parameter) {
    const std::optional<qint64> value = parseInteger64(parameter.Value);
    const bool fits32Bits = parseInteger(parameter.Value).has_value();
    if (wants(parameter, Check::ParamType) && !fits32Bits)
        return err::inputNotInteger;
    if (wants(parameter, Check::UpperLimit)) {
        if (!value)
            return err::inputNotInteger;
        const auto limit = parseInteger64(parameter.Properties.UpperLimitValue);
        if (!limit || *value > *limit)
            return err::inputIntegerTooHigh;
    }
    if (wants(parameter, Check::LowLimit)) {
        if (!fits32Bits)
            return err::inputNotInteger;
        const auto limit = parseInteger(parameter.Properties.LowLimitValue);
        if (!limit || *value < *limit)
            return err::inputIntegerTooLow;
    }
    return err::none;
}

/// Devices and catalogues write a decimal point, whatever separator a script has given the process.
std::optional<double> parseDeviceReal(const QString& text) {
    const QChar separator = formatSettings().DecimalSeparator;
    return parseReal(separator == '.' ? text : QString(text).replace('.', separator));
}

int checkRealInput(const TIOItem& parameter) {
    const bool limited = wants(parameter, Check::UpperLimit) || wants(parameter, Check::LowLimit);
    if (!limited && !wants(parameter, Check::ParamType))
        return err::none;
    const RealType type = realTypeOf(parameter.Properties.ValueType);
    const bool anyDecimals = !limited && parameter.Properties.ValueType == Type::ptRealForQuantity;
    const std::optional<double> value = parseDeviceReal(parameter.Value);
    if (!value || !(anyDecimals || TFDMisc::check_ForDotPosition(parameter.Value, type.decimals)))
        return err::inputNotReal;
    return checkLimits(parameter, *value, parseDeviceReal, type.input);
}

int checkInputByType(const TIOItem& parameter, const DeviceEncoding& encoding) {
    switch (parameter.Properties.ValueType) {
    case Type::ptInteger:
        return checkIntegerInput(parameter);
    case Type::ptString:
        // Combining marks are composed on the way, and a character that the code page lacks is one byte too.
        return checkLength(parameter, encoding.encode(parameter.Value).size(),
                           {.tooHigh = err::inputTooLong, .tooLow = err::inputTooShort});
    default:
        return checkRealInput(parameter);
    }
}

int checkOutputByType(const TIOItem& parameter) {
    if (parameter.Properties.ValueType == Type::ptString)
        return checkLength(parameter, parameter.Value.size(),
                           {.tooHigh = err::outputTooLong, .tooLow = err::outputTooShort});

    if (parameter.Properties.ValueType == Type::ptInteger) {
        const std::optional<int> value = parseInteger(parameter.Value);
        if (!value)
            return err::outputNotInteger;
        return checkLimits(parameter, *value, parseInteger,
                           {.tooHigh = err::outputIntegerTooHigh, .tooLow = err::outputIntegerTooLow});
    }

    const RealType type = realTypeOf(parameter.Properties.ValueType);
    const std::optional<double> value = parseDeviceReal(parameter.Value);
    if (!value || !TFDMisc::check_ForDotPosition(parameter.Value, type.decimals))
        return err::outputNotReal;
    return checkLimits(parameter, *value, parseDeviceReal, type.output);
}

} // namespace

int checkInput(const TIOItem& parameter, const DeviceEncoding& encoding) {
    if (parameter.Value.isEmpty())
        return wants(parameter, Check::Presence) ? err::inputMissing : err::none;
    if (const int code = checkInputByType(parameter, encoding); code != err::none)
        return code;
    return isAllowed(parameter) ? err::none : err::inputNotInList;
}

int checkOutput(const TIOItem& parameter) {
    if (parameter.Value.isEmpty() && wants(parameter, Check::Presence))
        return err::outputMissing;
    if (!wants(parameter, Check::ParamType))
        return err::none;
    if (const int code = checkOutputByType(parameter); code != err::none)
        return code;
    return isAllowed(parameter) ? err::none : err::outputNotInList;
}

} // namespace vexo
