// Dates and times as the device writes them: "dd-mm-yy" in the 2000s, and "hh:mm:ss".
#pragma once

#include <QDateTime>

namespace vexo::front {

QString deviceDate(QDate date);
/// The date, a blank and the time.
QString deviceMoment(const QDateTime& moment);

/// Invalid for any other text.
QDate parseDeviceDate(const QString& text);
/// Reads a date, a blank and a time; what follows, such as " DST", is ignored. Throws `Error` otherwise.
QDateTime toMoment(const QString& text);

} // namespace vexo::front
