#include "front/core/decimal.h"

#include "front/core/errors.h"
#include "platform/formats.h"

#include <QRegularExpression>

#include <limits>

namespace vexo::front {
namespace {

__extension__ using Wide = __int128;

Wide powerOfTen(int exponent) {
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Decimal narrowed(Wide units) {
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    if (units > limit || units < -limit)
        throw Error("The number is too large");
    return Decimal::fromUnits(static_cast<qint64>(units));
}

/// Rounds a number that has `scale` decimals to `digits` of them.
Decimal rounded(Wide value, int scale, int digits) {
    digits = std::min(digits, Decimal::decimals);
    const Wide step = powerOfTen(scale - digits);
    const Wide steps = (value + (value < 0 ? -step : step) / 2) / step;
    return narrowed(steps * powerOfTen(Decimal::decimals - digits));
}

/// Sign, whole digits, decimals and exponent.
QRegularExpressionMatch numberParts(const QString& text) {
    static const QRegularExpression number(
        R"(^ *([+-]?)(?=\.?\d)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d{1,3}))? *\z)");
    return number.match(text);
}

} // namespace

std::optional<qint64> parseScaled(const QString& text, int decimals, Rounding rounding) {
    const QRegularExpressionMatch parts = numberParts(text);
    if (!parts.hasMatch())
        return std::nullopt;

    const QString digits = parts.captured(2) + parts.captured(3);
    const qsizetype kept = parts.capturedLength(2) + parts.captured(4).toInt() + decimals;
    if (kept < 0)
        return 0;

    bool fits = false;
    qint64 value = ('0' + digits.leftJustified(kept, '0', true)).toLongLong(&fits);
    if (!fits || value == std::numeric_limits<qint64>::max())
        return std::nullopt;
    if (rounding == Rounding::Nearest && kept < digits.size() && digits[kept] >= '5')
        ++value;
    return parts.captured(1) == "-" ? -value : value;
}

QString formatScaled(qint64 value, int decimals) {
    QString text = QString::number(value).remove('-').rightJustified(decimals + 1, '0');
    text.insert(text.size() - decimals, '.');
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return value < 0 ? '-' + text : text;
}

std::optional<QString> shiftedDecimal(const QString& text, int places) {
    const QRegularExpressionMatch parts = numberParts(text);
    if (!parts.hasMatch())
        return std::nullopt;

    QString digits = parts.captured(2) + parts.captured(3);
    qsizetype point = parts.capturedLength(2) + parts.captured(4).toInt() + places;
    if (point < 0) {
        digits.prepend(QString(-point, '0'));
        point = 0;
    }
    digits = digits.leftJustified(point, '0');
    QString whole = digits.left(point);
    QString fraction = digits.mid(point);
    while (whole.startsWith('0'))
        whole.remove(0, 1);
    while (fraction.endsWith('0'))
        fraction.chop(1);
    if (whole.isEmpty() && fraction.isEmpty())
        return "0";
    const QString shifted = (whole.isEmpty() ? "0" : whole) + (fraction.isEmpty() ? "" : '.' + fraction);
    return parts.captured(1) == "-" ? '-' + shifted : shifted;
}

Decimal Decimal::fromUnits(qint64 units) {
    Decimal result;
    result.units_ = units;
    return result;
}

std::optional<Decimal> Decimal::parse(const QString& text, int digits) {
    const std::optional<qint64> scaled = parseScaled(text, digits);
    qint64 units = 0;
    if (!scaled || qMulOverflow(*scaled, static_cast<qint64>(powerOfTen(decimals - digits)), &units))
        return std::nullopt;
    return fromUnits(units);
}

QString Decimal::toString() const {
    return formatScaled(units_, decimals);
}

QString Decimal::toString(int digits) const {
    const QString text = RoundTo_Digits(digits, *this).toString();
    if (digits == 0)
        return text;
    return text.section('.', 0, 0) + '.' + text.section('.', 1).leftJustified(digits, '0');
}

Decimal Decimal::times(Decimal factor, int digits) const {
    return rounded(Wide{units_} * factor.units_, 2 * decimals, digits);
}

Decimal Decimal::percent(Decimal percentage, int digits) const {
    return rounded(Wide{units_} * percentage.units_, 2 * decimals + 2, digits);
}

Decimal Decimal::operator+(Decimal other) const {
    return narrowed(Wide{units_} + other.units_);
}

Decimal Decimal::operator-(Decimal other) const {
    return narrowed(Wide{units_} - other.units_);
}

Decimal RoundTo_Digits(int digits, Decimal x) {
    return rounded(x.units(), Decimal::decimals, digits);
}

Decimal toDecimal(const QString& text, int digits) {
    if (const std::optional<Decimal> number = Decimal::parse(text, digits))
        return *number;
    throw Error('\'' + text + "' is not a valid number");
}

int toInteger(const QString& text) {
    if (const std::optional<int> number = parseInteger(text))
        return *number;
    throw Error('\'' + text + "' is not a valid integer value");
}

} // namespace vexo::front
