// The device's fixed-point numbers.
#pragma once

#include <QString>

#include <optional>

namespace vexo::sim {

/// In hundredths.
using Money = qint64;
/// In thousandths.
using Quantity = qint64;

/// "3.5" with 2 decimals is 350. Nothing for other text, or for digits that would be lost.
std::optional<qint64> parseDecimal(QStringView text, int decimals);

QString moneyText(Money amount);
QString quantityText(Quantity quantity);

/// `value` * `numerator` / `denominator`, with halves rounded away from zero.
qint64 scaled(qint64 value, qint64 numerator, qint64 denominator);

} // namespace vexo::sim
