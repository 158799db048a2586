// The names under which the engine is found on the session bus, and the two things that both ends do there:
// connecting, and waiting for a reply without going deaf.
#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace vexo::automation {

inline constexpr QLatin1StringView serviceName("org.vexo.Engine");
inline constexpr QLatin1StringView factoryPath("/org/vexo/Engine");

inline constexpr QLatin1StringView factoryInterface("org.vexo.Factory");
inline constexpr QLatin1StringView objectInterface("org.vexo.Object");
inline constexpr QLatin1StringView membersInterface("org.vexo.ICFD_VEXO");
inline constexpr QLatin1StringView eventsInterface("org.vexo.ICFD_VEXOEvents");
inline constexpr QLatin1StringView propertiesInterface("org.freedesktop.DBus.Properties");
inline constexpr QLatin1StringView introspectableInterface("org.freedesktop.DBus.Introspectable");
inline constexpr QLatin1StringView peerInterface("org.freedesktop.DBus.Peer");

inline constexpr QLatin1StringView failedError("org.vexo.Error.Failed");
inline constexpr QLatin1StringView notRunningError("org.vexo.Error.NotRunning");
/// A call that could not start in time, and so was not run.
inline constexpr QLatin1StringView tooLateError("org.vexo.Error.TooLate");
/// A call that arrived, or had yet to start, once the engine was ending, and so was not run.
inline constexpr QLatin1StringView endingError("org.vexo.Error.Ending");

/// A new connection to the session bus, which closes with its last copy. Check `isConnected()`.
QDBusConnection openSessionBus();

/// Sends a call that never times out.
QDBusPendingCall sendCall(const QDBusConnection& bus, const QDBusMessage& call);

/// Handles this thread's events, incoming calls among them, until the reply is in (true) or the deadline has
/// passed. Waits may nest, and they outlast a request to quit the application.
bool awaitReply(const QDBusPendingCall& call, QEventLoop::ProcessEventsFlags events = QEventLoop::AllEvents,
                QDeadlineTimer deadline = QDeadlineTimer::Forever);

} // namespace vexo::automation
