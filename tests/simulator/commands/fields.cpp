#include "tests/simulator/commands/fields.h"

#include "tests/simulator/commands/refusal.h"

#include <QRegularExpression>

namespace vexo::sim {

bool Period::contains(const QDateTime& time) const {
    return (!from.isValid() || time >= from) && (!to.isValid() || time <= to);
}

Fields::Fields(const QString& text, QChar separator) : fields_(text.split(separator)) {
    if (fields_.last().isEmpty())
        fields_.removeLast();
}

QString Fields::requiredText(int index) const {
    require(has(index), refusal::badSyntax(index));
    return text(index);
}

qint64 Fields::decimal(int index, int decimals, qint64 low, qint64 high,
                       std::optional<qint64> fallback) const {
    if (fallback && !has(index))
        return *fallback;
    const std::optional<qint64> value = parseDecimal(text(index), decimals);
    if (!value)
        throw Refusal{refusal::badSyntax(index)};
    require(*value >= low && *value <= high, refusal::badValue(index));
    return *value;
}

int Fields::integer(int index, int low, int high, std::optional<int> fallback) const {
    return int(decimal(index, 0, low, high, fallback));
}

Money Fields::money(int index, std::optional<Money> fallback) const {
    return decimal(index, 2, 0, largestAmount, fallback);
}

Quantity Fields::quantity(int index) const {
    return decimal(index, 3, 1, 999'999'999, 1000);
}

QDateTime Fields::dateTime(int index, QTime fallback) const {
    static const QRegularExpression form(R"(^(\d\d)-(\d\d)-(?:20)?(\d\d)(?: (\d\d:\d\d:\d\d))?(?: DST)?$)");
    const QRegularExpressionMatch match = form.match(text(index));
    require(match.hasMatch(), refusal::badSyntax(index));
    const QDate date(2000 + match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    const QTime time = match.hasCaptured(4) ? QTime::fromString(match.captured(4)) : fallback;
    require(date.isValid() && time.isValid(), refusal::badValue(index));
    return {date, time};
}

Period Fields::period(int index) const {
    return {has(index) ? dateTime(index) : QDateTime(),
            has(index + 1) ? dateTime(index + 1, {23, 59, 59}) : QDateTime()};
}

QString dateTimeText(const QDateTime& time) {
    return time.toString("dd-MM-yy hh:mm:ss");
}

} // namespace vexo::sim
