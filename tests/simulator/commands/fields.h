// The fields of a request, read the way a command needs them. What does not fit is refused with the code
// that names the field.
#pragma once

#include "tests/simulator/state/decimal.h"

#include <QDateTime>
#include <QStringList>

namespace vexo::sim {

inline constexpr Money largestAmount = 999'999'999;

/// Inclusive; an invalid end is open.
struct Period {
    QDateTime from;
    QDateTime to;

    bool contains(const QDateTime& time) const;
};

/// An empty or missing field gives the fallback where there is one, and is refused otherwise.
class Fields {
public:
    Fields(const QString& text, QChar separator);

    qsizetype count() const { return fields_.size(); }
    bool has(int index) const { return !text(index).isEmpty(); }
    QString text(int index) const { return fields_.value(index); }
    QString requiredText(int index) const;

    qint64 decimal(int index, int decimals, qint64 low, qint64 high,
                   std::optional<qint64> fallback = {}) const;
    int integer(int index, int low, int high, std::optional<int> fallback = {}) const;
    Money money(int index, std::optional<Money> fallback = {}) const;
    /// One when it is empty.
    Quantity quantity(int index) const;

    /// "dd-mm-yy", perhaps followed by " hh:mm:ss" and " DST".
    QDateTime dateTime(int index, QTime fallback = {0, 0}) const;
    /// From this field to the next.
    Period period(int index) const;

private:
    QStringList fields_;
};

QString dateTimeText(const QDateTime& time);

} // namespace vexo::sim
