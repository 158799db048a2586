#include "platform/automation/bus.h"

#include <QDBusPendingCallWatcher>
#include <QTimer>

#include <atomic>
#include <limits>

using namespace std::chrono_literals;

namespace vexo::automation {

QDBusConnection openSessionBus() {
    static std::atomic<int> opened = 0;
    const QString name = QString("vexo-%1").arg(++opened);
    // libdbus reads the variable only once in a process; reading it here follows a bus that has moved.
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    QDBusConnection bus = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                            : QDBusConnection::connectToBus(address, name);
    QDBusConnection::disconnectFromBus(name);
    return bus;
}

QDBusPendingCall sendCall(const QDBusConnection& bus, const QDBusMessage& call) {
    constexpr int noTimeout = std::numeric_limits<int>::max();
    return bus.asyncCall(call, noTimeout);
}

bool awaitReply(const QDBusPendingCall& call, QEventLoop::ProcessEventsFlags events,
                QDeadlineTimer deadline) {
    if (call.isFinished())
        return true;

    QEventLoop loop;
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    // A wait nested in this one can use up the wake-up meant for it, so the alarm keeps ringing.
    const auto keepRinging = [&alarm] { alarm.start(10ms); };
    const QDBusPendingCallWatcher watcher(call);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &alarm, keepRinging);
    if (!deadline.isForever()) {
        alarm.callOnTimeout(keepRinging);
        alarm.start(static_cast<int>(deadline.remainingTime()));
    }

    while (!call.isFinished() && !deadline.hasExpired())
        loop.processEvents(events | QEventLoop::WaitForMoreEvents);
    return call.isFinished();
}

} // namespace vexo::automation
