#include "server/program/engine_service.h"

#include "platform/automation/bus.h"
#include "platform/automation/type_library.h"
#include "platform/automation/wire.h"
#include "server/program/call_failure.h"

#include <QCoreApplication>
#include <QDBusObjectPath>

using namespace std::chrono_literals;

namespace vexo {
namespace {

using namespace automation;

/// The bus also starts the engine for a caller that only looks at it and never creates an object.
constexpr auto waitForFirstObject = 10s;
/// Many bindings address the process that had the name when they looked it up. A client that releases its
/// object and at once asks for another would race with the engine's end.
constexpr auto waitForNextObject = 300ms;

} // namespace

EngineService::EngineService(const QDBusConnection& bus, Lifetime lifetime) : bus_(bus), lifetime_(lifetime) {
    unused_.setSingleShot(true);
    if (lifetime_ == Lifetime::UntilLastObject)
        unused_.callOnTimeout([this] { retireIfUnused(); });
}

EngineService::~EngineService() {
    // The settings are saved and the ports closed before another engine can start.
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
    for (const auto& [path, object] : objects_)
        object->cancel();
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
    if (!hasObjects() && unused_.remainingTimeAsDuration() < waitForNextObject)
        unused_.start(waitForNextObject);

    const bool introspects = call.member() == "Introspect" &&
                             isFor(call, QLatin1StringView("org.freedesktop.DBus.Introspectable"));
    if (introspects && (call.path() == factoryPath || objects_.contains(call.path())))
        return false;
    calls_.add(call);
    return true;
}

void EngineService::serve(const QDBusMessage& call) {
    const QDBusMessage reply = replyTo(call);
    // When Release returns, the port is free and the settings are saved.
    destroyFinishedObjects();
    if (call.isReplyRequired())
        bus_.send(reply);
}

void EngineService::refuseAsTooDeep(const QDBusMessage& call) {
    bus_.send(call.createErrorReply(QDBusError::LimitsExceeded, "Too many calls are nested in each other."));
}

bool EngineService::hasSinkOf(const QString& objectPath, const QString& client) const {
    const auto object = objects_.find(objectPath);
    return object != objects_.end() && object->second->hasSinkOf(client);
}

QDBusMessage EngineService::replyTo(const QDBusMessage& call) {
    try {
        return call.createReply(handle(call));
    } catch (const CallFailure& failure) {
        return call.createErrorReply(failure.name, failure.text);
    } catch (const std::exception& error) {
        return call.createErrorReply(failedError, wireText(error.what()));
    } catch (...) {
        return call.createErrorReply(failedError, "Unknown exception.");
    }
}

QVariantList EngineService::handle(const QDBusMessage& call) {
    if (const auto object = objects_.find(call.path()); object != objects_.end())
        return object->second->handle(call);
    if (call.path() != factoryPath)
        failCall(QDBusError::UnknownObject, QString("There is no object %1.").arg(call.path()));

    if (call.interface() == propertiesInterface && call.member() == "GetAll")
        return {QVariantMap()};
    const bool creates = call.member() == "CreateInstance";
    if (!isFor(call, factoryInterface) || (!creates && call.member() != "GetActiveObject"))
        failUnknownMethod(call);
    expectSignature(call, "");
    return {QDBusObjectPath(creates ? createInstance(call.service()) : activeObject(call.service()))};
}

QString EngineService::createInstance(const QString& client) {
    // The request was already on its way when the engine gave up its name.
    ownsName_ = ownsName_ || bus_.registerService(serviceName);
    if (!ownsName_)
        failCall(QDBusError::ServiceUnknown, "The engine was just being replaced; ask again.");

    // With the process in it, a path from an engine that has died never names an object of the next.
    const QString path =
        QString("%1/Object_%2_%3").arg(factoryPath).arg(QCoreApplication::applicationPid()).arg(++created_);
    objects_[path] = std::make_unique<ServedObject>(bus_, path, runningObjects_);
    objects_[path]->create(client);
    return path;
}

QString EngineService::activeObject(const QString& client) {
    if (runningObjects_.isEmpty())
        throw CallFailure{.name = notRunningError, .text = "No object is registered as running."};
    objects_.at(runningObjects_.constFirst())->addHolder(client);
    return runningObjects_.constFirst();
}

void EngineService::releaseClient(const QString& client) {
    calls_.forget(client);
    for (const auto& [path, object] : objects_)
        object->removeHolder(client);
    destroyFinishedObjects();
}

void EngineService::destroyFinishedObjects() {
    const auto destroyed =
        std::erase_if(objects_, [](const auto& entry) { return entry.second->isFinished(); });
    if (destroyed > 0 && objects_.empty())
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
