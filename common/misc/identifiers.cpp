#include "common/misc.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>

namespace vexo {
namespace {

constexpr quint32 defaultMaxRandomValue = 100'000;

/// The tick count and the time, behind a serial number that tells the calls of one millisecond apart.
QString uniqueMoment() {
    static std::atomic<quint64> serial = 0;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 ticks = QDeadlineTimer::current().deadline();
    return QString::number(serial++) + '-' + QString::number(ticks) + now.toString("yyyyMdhms") +
           QString::number(now.time().msec());
}

} // namespace

// Qt seeds its generator from the system's entropy; seeding it anew from the clock could only harm it.
QString TFDMisc::get_UnicByMD5_UP(bool /*toRandomize*/, quint32 maxRandomValue) {
    const quint32 bound = maxRandomValue == 0 ? defaultMaxRandomValue : maxRandomValue;
    return md5_UpperCase(uniqueMoment() + QString::number(QRandomGenerator::global()->bounded(bound)));
}

QString TFDMisc::get_UnicByMD5(quint32 sleep_MaxValue) {
    if (sleep_MaxValue > 0)
        QThread::msleep(QRandomGenerator::global()->bounded(sleep_MaxValue));
    return md5_LowerCase(uniqueMoment());
}

} // namespace vexo
