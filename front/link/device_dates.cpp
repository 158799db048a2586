#include "front/link/device_dates.h"

#include "front/core/errors.h"
#include "front/link/fields.h"

namespace vexo::front {

QString deviceDate(QDate date) {
    return date.toString("dd-MM-yy");
}

QString deviceMoment(const QDateTime& moment) {
    return deviceDate(moment.date()) + ' ' + moment.time().toString("HH:mm:ss");
}

QDate parseDeviceDate(const QString& text) {
    return QDate::fromString(text.section('-', 0, 1) + "-20" + text.section('-', 2), "d-M-yyyy");
}

QDateTime toMoment(const QString& text) {
    const QDate date = parseDeviceDate(get_DelimitedField(' ', 0, text));
    const QTime time = QTime::fromString(get_DelimitedField(' ', 1, text), "H:m:s");
    if (!date.isValid() || !time.isValid())
        throw Error('\'' + text + "' is not a valid date and time");
    return {date, time, Qt::UTC};
}

} // namespace vexo::front
