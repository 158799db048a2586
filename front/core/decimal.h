// Money and quantities: a fixed-point number with four decimals. Every rounding takes halves away from zero.
#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace vexo::front {

enum class Rounding { Nearest, TowardZero };

/// The number in the text times 10^`decimals`, computed exactly: "0.29" with 2 gives 29. The text has "."
/// as its separator, and may have a sign, an exponent and blanks around it. Nothing for any other text and
/// for a number that doesn't fit.
std::optional<qint64> parseScaled(const QString& text, int decimals, Rounding rounding = Rounding::Nearest);

/// `value` / 10^`decimals` in its shortest form: 1050 with 2 gives "10.5".
QString formatScaled(qint64 value, int decimals);

/// The number in the text times 10^`places` (a negative power divides), in its shortest form and with every
/// digit kept: "4.951236" with 5 gives "495123.6". The text is read as by `parseScaled`. Nothing for any
/// other text.
std::optional<QString> shiftedDecimal(const QString& text, int places);

/// Arithmetic whose result doesn't fit throws `Error`.
class Decimal {
public:
    static constexpr int decimals = 4;

    constexpr Decimal() = default;
    constexpr Decimal(int whole) : units_(whole * qint64{10'000}) {}
    Decimal(double) = delete;

    /// From ten-thousandths.
    static Decimal fromUnits(qint64 units);
    qint64 units() const { return units_; }

    /// Rounds once, from the text straight to `digits` decimals (at most four).
    static std::optional<Decimal> parse(const QString& text, int digits = decimals);

    /// The shortest form: "3.5", "10", "0.125".
    QString toString() const;
    /// With exactly `digits` decimals (at most four): "3.50".
    QString toString(int digits) const;

    Decimal abs() const { return *this < 0 ? -*this : *this; }
    /// The exact product, rounded once to `digits` decimals.
    Decimal times(Decimal factor, int digits = decimals) const;
    /// The given percentage of this number, rounded once to `digits` decimals.
    Decimal percent(Decimal percentage, int digits) const;

    Decimal operator-() const { return Decimal() - *this; }
    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const;
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend bool operator==(Decimal, Decimal) = default;
    friend std::strong_ordering operator<=>(Decimal a, Decimal b) { return a.units_ <=> b.units_; }

private:
    qint64 units_ = 0;
};

Decimal RoundTo_Digits(int digits, Decimal x);

/// For text that has to be a number: these throw `Error` with a message that quotes it.
Decimal toDecimal(const QString& text, int digits = Decimal::decimals);
int toInteger(const QString& text);

} // namespace vexo::front
