#include "tests/front/reports/reports_rig.h"

#include <QDateTimeEdit>
#include <QDir>

namespace vexo::test {

ReportsRig::ReportsRig(const QString& model) : LoggedInFront(model) {
    QDir().mkpath(folder);
    for (const int day : {5, 6}) {
        device.state()->clock = QDateTime({2024, 3, day}, {20, 0}, Qt::UTC);
        if (!isCurrencyForm())
            device.sell("Pâine " + QString::number(day), "12.50");
        device.closeDay();
    }
}

void ReportsRig::pick(const QString& datePicker, const QString& timePicker, const QString& moment) {
    const QDateTime value = QDateTime::fromString(moment, "yyyy-MM-dd HH:mm:ss");
    find<QDateTimeEdit>(datePicker).setDate(value.date());
    find<QDateTimeEdit>(timePicker).setTime(value.time());
}

void ReportsRig::saveWith(const QString& button) {
    paths = {folder};
    click(button);
}

QStringList ReportsRig::savedFiles() const {
    return QDir(folder).entryList(QDir::Files);
}

} // namespace vexo::test
