#include "common/misc.h"
#include "platform/formats.h"

#include <QCoreApplication>
#include <QThread>

namespace vexo {
namespace {

QString now(QStringView pattern) {
    return QDateTime::currentDateTime().toString(pattern);
}

QDate lastSunday(int year, int month) {
    const QDate lastDay = QDate(year, month, 1).addMonths(1).addDays(-1);
    return lastDay.addDays(-(lastDay.dayOfWeek() % Qt::Sunday));
}

} // namespace

QString TFDMisc::Date_ToLogHeader(const QDateTime& DT) {
    if (!DT.isValid())
        return "_";
    const QDate date = DT.date();
    const int year = date.year() < 2000 ? date.year() + 2000 : date.year();
    return QString::asprintf("%d.%02d.%02d", year, date.month(), date.day());
}

QString TFDMisc::Time_ToLogHeader(const QDateTime& DT) {
    if (!DT.isValid())
        return "_";
    const QTime time = DT.time();
    return QString::asprintf("%02d:%02d:%02d:%d", time.hour(), time.minute(), time.second(), time.msec());
}

bool TFDMisc::set_LocalFormats(QChar tDateSeparator, QChar tTimeSeparator, QChar tDecimalSeparator,
                               const QString& tShortDateFormat, const QString& tShortTimeFormat,
                               const QString& tLongDateFormat, const QString& tLongTimeFormat) {
    setFormatSettings({.DateSeparator = tDateSeparator,
                       .TimeSeparator = tTimeSeparator,
                       .DecimalSeparator = tDecimalSeparator,
                       .ShortDateFormat = tShortDateFormat,
                       .ShortTimeFormat = tShortTimeFormat,
                       .LongDateFormat = tLongDateFormat,
                       .LongTimeFormat = tLongTimeFormat});
    return true;
}

QString TFDMisc::DateAndTimeToFilename() {
    return now(u"yyyy_MM_dd_hh_mm_ss_zzz");
}

QString TFDMisc::get_YearFor_FName() {
    return now(u"yyyy");
}

QString TFDMisc::get_MonthFor_FName() {
    return now(u"MM");
}

QString TFDMisc::get_DayFor_FName() {
    return now(u"dd");
}

QString TFDMisc::get_HourFor_FName() {
    return now(u"hh");
}

QString TFDMisc::get_MinFor_FName() {
    return now(u"mm");
}

QString TFDMisc::get_SecFor_FName() {
    return now(u"ss");
}

TDSTPeriod TFDMisc::askWindowsForDST() {
    return QDateTime::currentDateTime().isDaylightTime() ? TDSTPeriod::tzi_DST : TDSTPeriod::tzi_NotDST;
}

bool TFDMisc::itIs_SummerDT() {
    return itIs_SummerDTFor(QDateTime::currentDateTime());
}

bool TFDMisc::itIs_SummerDTFor(const QDateTime& moment) {
    // Wall-clock readings are compared: in Romania the first of the two bounds is no valid local time.
    const int year = moment.date().year();
    const QDateTime reading(moment.date(), moment.time(), Qt::UTC);
    return reading >= QDateTime(lastSunday(year, 3), QTime(3, 0), Qt::UTC) &&
           reading < QDateTime(lastSunday(year, 10), QTime(4, 0), Qt::UTC);
}

void TFDMisc::sleep_ForMSec(quint32 mSec) {
    constexpr quint32 step = 100;
    constexpr quint32 reportInterval = 10 * step;
    for (quint64 elapsed = 0; elapsed < mSec;) {
        QThread::msleep(step);
        QCoreApplication::processEvents();
        elapsed += step;
        if (elapsed % reportInterval == 0 && OnWaitSleepFor)
            OnWaitSleepFor(this, static_cast<quint32>(elapsed));
    }
}

} // namespace vexo
