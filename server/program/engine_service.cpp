#include "server/program/engine_service.h"

#include "platform/automation/bus.h"
#include "platform/automation/type_library.h"
#include "server/program/call_failure.h"

#include <QCoreApplication>
#include <QDBusObjectPath>

#include <dbus/dbus.h>
#include <limits>

using namespace std::chrono_literals;

namespace vexo {
namespace {

using namespace automation;

/// The bus also starts the engine for a caller that only looks at it and never creates an object.
constexpr auto waitForFirstObject = 10s;
/// Many bindings address the process that had the name when they looked it up. A client that releases its
/// object and at once asks for another would race with the engine's end.
constexpr auto waitForNextObject = 300ms;

/// libdbus stops reading a connection while the messages that it has read and that are still alive pass a
/// limit, 63 MB by default, and reads on once enough of them are freed. But it is the thread that frees the
/// message that switches the socket's notifier back on, and Qt refuses that on any thread but the bus's own.
/// The objects' threads and the main thread free the calls, so after a call larger than the limit the engine
/// would never read the bus again. Without the limit what waits is bounded by time instead: a call that has
/// not started within the patience of the call queue is refused.
void readWithoutLimit(const QDBusConnection& bus) {
    auto* const connection = static_cast<DBusConnection*>(bus.internalPointer());
    dbus_connection_set_max_received_size(connection, std::numeric_limits<long>::max());
    dbus_connection_set_max_received_unix_fds(connection, std::numeric_limits<long>::max());
}

QDBusMessage endingReply(const QDBusMessage& call) {
    return call.createErrorReply(endingError, "The engine is ending, so the call was not run.");
}

QDBusMessage abandonedReply(const QDBusMessage& call) {
    return call.createErrorReply(endingError,
                                 "The object's last holder has let go of it, so the call was not run.");
}

} // namespace

EngineService::EngineService(const QDBusConnection& bus, Lifetime lifetime) : bus_(bus), lifetime_(lifetime) {
    readWithoutLimit(bus_);
    // Qt remembers the program's path at its first use, without a lock, and every object's thread reads it.
    QCoreApplication::applicationFilePath();
    tooLate_.setSingleShot(true);
    tooLate_.setTimerType(Qt::PreciseTimer);
    tooLate_.callOnTimeout([this] { refuseLateCalls(); });
    unused_.setSingleShot(true);
    if (lifetime_ == Lifetime::UntilLastObject)
        unused_.callOnTimeout([this] { retireIfUnused(); });
}

EngineService::~EngineService() {
    // The settings are saved and the ports closed before another engine can start.
    ending_ = true;
    for (const auto& [path, object] : objects_)
        object->end();
    // Their message boxes are shown meanwhile; calls that arrive for them are refused.
    while (!std::ranges::all_of(objects_, [](const auto& entry) { return entry.second->hasEnded(); }))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    objects_.clear();
    bus_.unregisterObject(factoryPath, QDBusConnection::UnregisterTree);
    // As a round trip this also sees the last replies out.
    bus_.unregisterService(serviceName);
}

bool EngineService::start() {
    // Watching every name from the start leaves no moment in which a new holder could leave unseen.
    const QStringList noNewOwner{QString(), QString(), QString("")};
    bus_.connect("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameOwnerChanged",
                 noNewOwner, QString(), this, SLOT(releaseClient(QString)));
    bus_.connect(QString(), "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local", "Disconnected", this,
                 SLOT(exit()));
    bus_.registerVirtualObject(factoryPath, this, QDBusConnection::SubPath);
    unused_.start(waitForFirstObject);
    ownsName_ = bus_.registerService(serviceName);
    return ownsName_;
}

void EngineService::exit() {
    ending_ = true;
    for (const auto& [path, object] : objects_) {
        // A loop that serves no calls sees this before its next step.
        object->control().requestStop();
        object->post([](ObjectServer& server) { server.cancel(); });
    }
    // Otherwise each would start in its turn once the member before it has returned, and keep the engine. A
    // Release still takes its turn: its object ends all the same, and answers it once it has let go.
    for (const Waiting& waiting : std::exchange(waiting_, {}))
        if (!waiting.ticket->releases() && waiting.ticket->claimToRefuse() &&
            waiting.ticket->call().isReplyRequired())
            bus_.send(endingReply(waiting.ticket->call()));
    tooLate_.stop();
    QCoreApplication::exit();
}

QString EngineService::introspect(const QString& path) const {
    if (path != factoryPath)
        return objectXml();
    QString xml = factoryXml();
    for (const auto& [objectPath, object] : objects_)
        xml += QString("<node name=\"%1\"/>\n").arg(objectPath.section('/', -1));
    return xml;
}

bool EngineService::handleMessage(const QDBusMessage& call, const QDBusConnection&) {
    const QDeadlineTimer lastStart(CallQueue::patience);
    if (!hasObjects() && unused_.remainingTimeAsDuration() < waitForNextObject)
        unused_.start(waitForNextObject);

    const auto object = objects_.find(call.path());
    const bool introspects = call.member() == "Introspect" && isFor(call, introspectableInterface);
    if (introspects && (call.path() == factoryPath || object != objects_.end()))
        return false;

    if (object != objects_.end()) {
        if (ending_) {
            if (call.isReplyRequired())
                bus_.send(endingReply(call));
            return true;
        }
        auto ticket = std::make_shared<CallTicket>(call, ++arrived_);
        stopOnRequest(ticket, *object->second);
        if (object->second->post(
                [ticket, lastStart](ObjectServer& server) { server.add(ticket, lastStart); })) {
            watch(ticket, lastStart);
            return true;
        }
    }
    if (call.path() == factoryPath)
        handleFactoryCall(call);
    else
        bus_.send(call.createErrorReply(QDBusError::UnknownObject,
                                        QString("There is no object %1.").arg(call.path())));
    return true;
}

void EngineService::stopOnRequest(const std::shared_ptr<CallTicket>& ticket, ObjectThread& object) {
    // The call itself still takes its turn: cancel_Loop then cancels a script as well, and Release frees
    // the device once the loop has stopped.
    const QDBusMessage& call = ticket->call();
    if (call.member() == "cancel_Loop" && isFor(call, membersInterface) &&
        object.control().holds(call.service()))
        object.control().requestStop(ticket->arrival());
    else if (ticket->releases() && object.control().recordReleaseAndAskIfAbandoned(ticket))
        stopOnceAbandoned(call.path(), object);
}

void EngineService::watch(const std::shared_ptr<CallTicket>& ticket, QDeadlineTimer lastStart) {
    // Most calls have started by the time the next arrives.
    while (!waiting_.empty() && waiting_.front().ticket->isClaimed())
        waiting_.pop_front();
    waiting_.push_back({.ticket = ticket, .lastStart = lastStart});
    if (!tooLate_.isActive())
        refuseLateCalls();
}

void EngineService::refuseLateCalls() {
    while (!waiting_.empty() &&
           (waiting_.front().ticket->isClaimed() || waiting_.front().lastStart.hasExpired())) {
        const std::shared_ptr<CallTicket> ticket = std::move(waiting_.front().ticket);
        waiting_.pop_front();
        if (ticket->claimToRefuse() && ticket->call().isReplyRequired())
            bus_.send(tooLateReply(ticket->call()));
    }
    if (!waiting_.empty())
        tooLate_.start(std::chrono::ceil<std::chrono::milliseconds>(
            waiting_.front().lastStart.remainingTimeAsDuration()));
}

void EngineService::handleFactoryCall(const QDBusMessage& call) {
    const QDBusMessage reply = replyTo(call, [&]() -> QVariantList {
        expectServed(call.interface(), {factoryInterface});
        if (call.interface() == propertiesInterface)
            return factoryProperties(call);
        const bool creates = call.member() == "CreateInstance";
        if (!isFor(call, factoryInterface) || (!creates && call.member() != "GetActiveObject"))
            failUnknownMethod(call);
        expectSignature(call, "");
        if (creates)
            createInstance(call);
        else
            attachToActiveObject(call);
        return {};
    });
    // The object's thread answers when it has done its part.
    if (reply.type() == QDBusMessage::ErrorMessage || call.interface() == propertiesInterface)
        bus_.send(reply);
}

QVariantList EngineService::factoryProperties(const QDBusMessage& call) {
    const bool gets = call.member() == "Get";
    const bool sets = call.member() == "Set";
    if (!gets && !sets && call.member() != "GetAll")
        failUnknownMethod(call);
    expectSignature(call, gets ? "ss" : sets ? "ssv" : "s");
    expectServed(call.arguments().constFirst().toString(), {factoryInterface});
    // None of the factory's interfaces has a property.
    if (gets || sets)
        failCall(QDBusError::UnknownProperty,
                 QString("There is no property %1.").arg(call.arguments().value(1).toString()));
    return {QVariantMap()};
}

void EngineService::createInstance(const QDBusMessage& call) {
    if (ending_)
        failCall(QDBusError::ServiceUnknown, "The engine is ending; ask again.");
    // The request was already on its way when the engine gave up its name.
    ownsName_ = ownsName_ || bus_.registerService(serviceName);
    if (!ownsName_)
        failCall(QDBusError::ServiceUnknown, "The engine was just being replaced; ask again.");

    // With the process in it, a path from an engine that has died never names an object of the next.
    const QString path =
        QString("%1/Object_%2_%3").arg(factoryPath).arg(QCoreApplication::applicationPid()).arg(++created_);
    auto object = std::make_unique<ObjectThread>(bus_, path, runningObjects_, this,
                                                 [this, path] { objectEnded(path); });
    // Its constructor may show a message box, for which the main thread must not wait.
    object->post([call](ObjectServer& server) { server.create(call); });
    objects_.emplace(path, std::move(object));
}

void EngineService::attachToActiveObject(const QDBusMessage& call) {
    const std::optional<QString> path = runningObjects_.oldest();
    const auto object = path ? objects_.find(*path) : objects_.end();
    // The caller holds the object from here on, though its thread may be too busy to learn it yet: the grace
    // of a holder who lets go meanwhile then stops nothing.
    const bool joins = object != objects_.end() && !object->second->control().holds(call.service());
    if (object == objects_.end() || !object->second->control().join(call.service()) ||
        !object->second->post([call, joins](ObjectServer& server) { server.attach(call, joins); }))
        throw CallFailure{.name = notRunningError, .text = "No object is registered as running."};
}

void EngineService::releaseClient(const QString& client) {
    for (const auto& [path, object] : objects_) {
        // The object learns it when its running member lets it; a loop that serves no calls may not.
        if (object->control().recordLeavingAndAskIfAbandoned(client))
            stopOnceAbandoned(path, *object);
        object->post([client](ObjectServer& server) { server.releaseClient(client); });
    }
}

void EngineService::stopOnceAbandoned(const QString& path, ObjectThread& object) {
    // What waits for the object never starts, as on a signal: nobody holds it to finish what a sale would
    // begin. A holder's Release still takes its turn.
    for (const Waiting& waiting : waiting_) {
        CallTicket& ticket = *waiting.ticket;
        if (ticket.call().path() == path && !ticket.releases() && ticket.claimToRefuse() &&
            ticket.call().isReplyRequired())
            bus_.send(abandonedReply(ticket.call()));
    }
    // The stop is for what runs and what has arrived. Should the object be held again meanwhile, nothing.
    const quint64 abandonment = object.control().abandonments();
    const quint64 arrived = arrived_;
    QTimer::singleShot(graceWhenAbandoned, this, [this, path, abandonment, arrived] {
        if (const auto abandoned = objects_.find(path);
            abandoned != objects_.end() && abandoned->second->control().abandonments() == abandonment &&
            abandoned->second->control().isAbandoned())
            abandoned->second->control().requestStop(arrived + 1);
    });
}

void EngineService::objectEnded(const QString& path) {
    if (ending_ || objects_.erase(path) == 0)
        return;
    if (objects_.empty())
        unused_.start(waitForNextObject);
}

void EngineService::retireIfUnused() {
    if (hasObjects())
        return;
    // From here on the bus starts a new engine for new callers; those it has already sent here are served.
    bus_.unregisterService(serviceName);
    ownsName_ = false;
    QCoreApplication::sendPostedEvents();
    if (!hasObjects())
        QCoreApplication::exit();
}

} // namespace vexo
