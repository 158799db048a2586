// How the process writes and reads numbers, dates and times. The formats are our own state, which scripts
// may change; neither the C locale nor Qt's has any say.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace vexo {

struct FormatSettings {
    QChar DateSeparator = '.';
    QChar TimeSeparator = ':';
    QChar DecimalSeparator = '.';
    QString ShortDateFormat = "dd.mm.yyyy";
    QString ShortTimeFormat = "hh:mm:ss";
    QString LongDateFormat = "dd.mm.yyyy";
    QString LongTimeFormat = "hh:mm:ss";
};

/// A copy of the formats of the whole process, which all its threads share.
FormatSettings formatSettings();
/// Changes them for the whole process, as one step.
void updateFormatSettings(const std::function<void(FormatSettings&)>& change);
void setFormatSettings(const FormatSettings& settings);

/// A whole number: leading blanks, an optional sign, then decimal digits. Nothing for any other text and
/// for a number that doesn't fit.
std::optional<int> parseInteger(QStringView text);
std::optional<qint64> parseInteger64(QStringView text);

/// A finite number with the process's decimal separator and an optional exponent; blanks may surround it.
std::optional<double> parseReal(QStringView text);

/// The shortest form with at most 15 significant digits: "2.5", "3", "1E20".
QString formatReal(double value);

/// Writes the moment by a pattern, whose letters may be of either case:
///   d dd ddd dddd  day, weekday        h hh  hour          /  the date separator
///   m mm mmm mmmm  month               n nn  minute        :  the time separator
///   yy yyyy        year                s ss  second        "..." or '...'  literal text
///   am/pm          12-hour clock       z zzz millisecond
/// "m" and "mm" are the minute when the field before them is the hour.
QString formatDateTime(const QDateTime& moment, QStringView pattern);

/// The short date, a blank and the long time; at exactly midnight only the date.
QString formatDateTime(const QDateTime& moment);

/// Reads a date, a time, or a date and a time, with the process's separators and the order of its short
/// date format. A time alone falls on 30 December 1899. The result is a wall-clock reading, marked as UTC
/// so that arithmetic on it never meets a change to summer time.
std::optional<QDateTime> parseDateTime(QStringView text);

} // namespace vexo
