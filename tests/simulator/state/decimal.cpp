#include "tests/simulator/state/decimal.h"

namespace vexo::sim {
namespace {

QString decimalText(qint64 value, int decimals) {
    QString digits = QString::number(qAbs(value)).rightJustified(decimals + 1, '0');
    digits.insert(digits.size() - decimals, '.');
    return value < 0 ? '-' + digits : digits;
}

} // namespace

std::optional<qint64> parseDecimal(QStringView text, int decimals) {
    const bool negative = text.startsWith('-');
    const QStringView magnitude = text.sliced(negative ? 1 : 0);
    const qsizetype point = magnitude.indexOf('.');
    const QStringView whole = point < 0 ? magnitude : magnitude.first(point);
    QStringView fraction = point < 0 ? QStringView() : magnitude.sliced(point + 1);
    while (fraction.endsWith('0'))
        fraction.chop(1);
    if (whole.isEmpty() || whole.size() > 12 || fraction.size() > decimals)
        return std::nullopt;

    qint64 value = 0;
    for (const QString digits = whole.toString() + fraction.toString().leftJustified(decimals, '0');
         const QChar digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + digit.digitValue();
    }
    return negative ? -value : value;
}

QString moneyText(Money amount) {
    return decimalText(amount, 2);
}

QString quantityText(Quantity quantity) {
    return decimalText(quantity, 3);
}

qint64 scaled(qint64 value, qint64 numerator, qint64 denominator) {
    const qint64 product = value * numerator;
    return (product + (product < 0 ? -denominator : denominator) / 2) / denominator;
}

} // namespace vexo::sim
