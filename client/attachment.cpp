#include "client/attachment.h"

#include "client/cfd_vexo.h"
#include "platform/automation/bus.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

namespace vexo::client {
namespace {

using namespace automation;

constexpr QLatin1StringView sinkPath("/org/vexo/Sink");

bool meansObjectIsGone(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::NoReply:
    case QDBusError::Disconnected:
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::AccessDenied:
        return true;
    default:
        return error.name() == "org.freedesktop.DBus.Error.NameHasNoOwner";
    }
}

/// Handles no event meanwhile, so that nothing can use the wrapper while it is half attached.
QDBusMessage replyTo(QDBusPendingCall call) {
    call.waitForFinished();
    return call.reply();
}

[[noreturn]] void failToAttach(const QDBusError& error) {
    throw CallError(error.name(), "The VEXO engine can't be reached: " + error.message());
}

} // namespace

Attachment::Attachment(TCFD_VEXO& wrapper) : wrapper_(wrapper), bus_(openSessionBus()), sink_(wrapper) {
    if (!bus_.isConnected())
        failToAttach(bus_.lastError());
    path_ = obtainObject();
    if (!wrapper.receivesEvents)
        return;

    bus_.registerVirtualObject(sinkPath, &sink_);
    const QDBusError error = replyTo(send(objectInterface, "Advise", {QDBusObjectPath(sinkPath)}));
    if (error.isValid())
        failToAttach(error);
}

QString Attachment::obtainObject() {
    const auto ask = [this](const QString& member) {
        return replyTo(sendCall(
            bus_, QDBusMessage::createMethodCall(serviceName, factoryPath, factoryInterface, member)));
    };
    QDBusMessage reply = ask("GetActiveObject");
    // An engine that is just ending drops the call; the bus then starts a new one for the next.
    if (reply.errorName() == notRunningError || meansObjectIsGone(reply))
        reply = ask("CreateInstance");
    if (meansObjectIsGone(reply))
        reply = ask("CreateInstance");
    if (reply.type() != QDBusMessage::ReplyMessage)
        failToAttach(reply);
    return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

void Attachment::release() {
    if (!std::exchange(held_, false))
        return;
    sink_.mute();
    // The engine may be waiting for the sink, which therefore has to keep answering.
    awaitReply(send(objectInterface, "Release", {}), QEventLoop::ExcludeUserInputEvents);
}

bool Attachment::isAlive() {
    try {
        if (held_)
            await(send(propertiesInterface, "GetAll", {QString(objectInterface)}));
    } catch (const CallError&) {
        // await() has noted whether the object is gone.
    }
    return held_;
}

QDBusPendingCall Attachment::send(const QString& interface, const QString& member,
                                  const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, path_, interface, member);
    call.setArguments(arguments);
    // A newly started engine would not know the object.
    call.setAutoStartService(false);
    return sendCall(bus_, call);
}

QVariantList Attachment::await(const QDBusPendingCall& call) {
    awaitReply(call, wrapper_.acceptsUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (!call.isError())
        return call.reply().arguments();

    const QDBusError error = call.error();
    if (!meansObjectIsGone(error))
        throw CallError(error.name(), error.message());
    held_ = false;
    throw CallError(error.name(), "The connection to the VEXO engine was lost: " + error.message());
}

} // namespace vexo::client
