#include "platform/formats.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace vexo {
namespace {

constexpr QStringView halfDayField = u"am/pm";

QString padded(int value, qsizetype width) {
    return QString::number(value).rightJustified(width, '0');
}

QLocale::FormatType nameLength(qsizetype width) {
    return width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
}

/// The text of a run of `width` equal letters; nothing when the letter names no field.
std::optional<QString> fieldText(QChar letter, qsizetype width, QDate date, QTime time, bool halfDays) {
    const qsizetype digits = std::min<qsizetype>(width, 2);
    switch (letter.unicode()) {
    case 'd':
        return width > 2 ? QLocale::c().dayName(date.dayOfWeek(), nameLength(width))
                         : padded(date.day(), width);
    case 'm':
        return width > 2 ? QLocale::c().monthName(date.month(), nameLength(width))
                         : padded(date.month(), width);
    case 'y':
        return width > 2 ? padded(date.year(), 4) : padded(date.year() % 100, 2);
    case 'h':
        return padded(halfDays ? (time.hour() + 11) % 12 + 1 : time.hour(), digits);
    case 'n':
        return padded(time.minute(), digits);
    case 's':
        return padded(time.second(), digits);
    case 'z':
        return padded(time.msec(), width > 1 ? 3 : 1);
    default:
        return std::nullopt;
    }
}

/// Between `least` and `most` numbers of up to four digits, joined by `separator`; else none.
QStringList numbersOf(const QString& text, QChar separator, int least, int most) {
    static const QRegularExpression number(R"(\A\d{1,4}\z)");
    const QStringList parts = text.split(separator);
    const bool valid = parts.size() >= least && parts.size() <= most &&
                       std::all_of(parts.begin(), parts.end(),
                                   [](const QString& part) { return number.match(part).hasMatch(); });
    return valid ? parts : QStringList();
}

/// A two-digit year lies within fifty years of today.
int fullYear(const QString& digits) {
    if (digits.size() > 2)
        return digits.toInt();
    const int earliest = QDate::currentDate().year() - 50;
    return earliest + (digits.toInt() + 100 - earliest % 100) % 100;
}

QDate parseDate(const QString& text) {
    static const QRegularExpression field("[dmy]");
    const FormatSettings formats = formatSettings();
    const QString pattern = formats.ShortDateFormat.toLower();
    const QString first = field.match(pattern).captured();
    QString order = first == "y" ? "ymd" : first == "m" ? "mdy" : "dmy";

    const QStringList numbers = numbersOf(text, formats.DateSeparator, 2, 3);
    if (numbers.isEmpty())
        return {};
    if (numbers.size() == 2)
        order.remove('y');
    const auto number = [&](char letter) { return numbers[order.indexOf(letter)]; };
    const int year = order.contains('y') ? fullYear(number('y')) : QDate::currentDate().year();
    return {year, number('m').toInt(), number('d').toInt()};
}

QTime parseTime(const QString& text) {
    QString clock = text.toLower();
    const bool afternoon = clock.endsWith("pm");
    const bool halfDays = afternoon || clock.endsWith("am");
    if (halfDays)
        clock = clock.chopped(2).trimmed();

    const FormatSettings formats = formatSettings();
    QStringList numbers = numbersOf(clock, formats.TimeSeparator, 1, 3);
    const qsizetype fraction = clock.lastIndexOf(formats.DecimalSeparator);
    if (numbers.isEmpty() && fraction >= 0 && clock.count(formats.TimeSeparator) >= 2) {
        clock[fraction] = formats.TimeSeparator;
        numbers = numbersOf(clock, formats.TimeSeparator, 4, 4);
    }
    if (numbers.size() < (halfDays ? 1 : 2) || (halfDays && numbers[0].toInt() > 12))
        return {};
    const int hour = halfDays ? numbers[0].toInt() % 12 + (afternoon ? 12 : 0) : numbers[0].toInt();
    return {hour, numbers.value(1).toInt(), numbers.value(2).toInt(), numbers.value(3).toInt()};
}

} // namespace

QString formatDateTime(const QDateTime& moment, QStringView pattern) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    const bool halfDays = pattern.contains(halfDayField, Qt::CaseInsensitive);
    const FormatSettings formats = formatSettings();

    QString text;
    QChar previousField;
    while (!pattern.isEmpty()) {
        const QChar first = pattern[0];
        qsizetype length = 1;
        if (pattern.startsWith(halfDayField, Qt::CaseInsensitive)) {
            length = halfDayField.size();
            text += pattern.sliced(time.hour() < 12 ? 0 : 3, 2);
        } else if (first == '"' || first == '\'') {
            const qsizetype end = pattern.indexOf(first, 1);
            length = end < 0 ? pattern.size() : end + 1;
            text += end < 0 ? pattern.sliced(1) : pattern.sliced(1, end - 1);
        } else if (first == '/') {
            text += formats.DateSeparator;
        } else if (first == ':') {
            text += formats.TimeSeparator;
        } else if (first.isLetter()) {
            while (length < pattern.size() && pattern[length].toLower() == first.toLower())
                ++length;
            const bool minute = first.toLower() == 'm' && length <= 2 && previousField == 'h';
            previousField = minute ? QChar('n') : first.toLower();
            text += fieldText(previousField, length, date, time, halfDays)
                        .value_or(pattern.first(length).toString());
        } else {
            text += first;
        }
        pattern = pattern.sliced(length);
    }
    return text;
}

QString formatDateTime(const QDateTime& moment) {
    const QString date = formatDateTime(moment, formatSettings().ShortDateFormat);
    if (moment.time() == QTime(0, 0))
        return date;
    return date + ' ' + formatDateTime(moment, formatSettings().LongTimeFormat);
}

std::optional<QDateTime> parseDateTime(QStringView text) {
    const QString whole = text.toString().simplified();
    QDate date = parseDate(whole.section(' ', 0, 0));
    const QString clock = date.isValid() ? whole.section(' ', 1) : whole;
    const QTime time = date.isValid() && clock.isEmpty() ? QTime(0, 0) : parseTime(clock);
    if (!time.isValid())
        return std::nullopt;
    if (!date.isValid())
        date = QDate(1899, 12, 30);
    return QDateTime(date, time, Qt::UTC);
}

} // namespace vexo
