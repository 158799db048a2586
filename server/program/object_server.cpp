#include "server/program/object_server.h"

#include "platform/automation/bus.h"
#include "server/program/call_failure.h"

#include <QCoreApplication>
#include <QDBusObjectPath>

namespace vexo {

ObjectServer::ObjectServer(const QDBusConnection& bus, QString path, RunningObjectTable& runningObjects,
                           ObjectControl& control)
    : bus_(bus), path_(std::move(path)), runningObjects_(runningObjects), control_(control) {}

ObjectServer::~ObjectServer() = default;

void ObjectServer::create(const QDBusMessage& call) {
    object_ = std::make_unique<ServedObject>(bus_, path_, runningObjects_, control_);
    const QDBusMessage reply = replyTo(call, [&] {
        object_->create(call.service());
        return QVariantList{QVariant::fromValue(QDBusObjectPath(path_))};
    });
    endWhenFinished();
    send(call, reply);
}

void ObjectServer::attach(const QDBusMessage& call, bool joined) {
    send(call, replyTo(call, [&]() -> QVariantList {
             if (!object_ || !object_->isRegistered()) {
                 // It left the table after the main thread had found it there.
                 if (joined && object_)
                     object_->removeHolder(call.service());
                 throw CallFailure{.name = automation::notRunningError,
                                   .text = "No object is registered as running."};
             }
             object_->addHolder(call.service());
             // Those who let go meanwhile were not the last holders after all.
             answerLettingGo();
             return {QVariant::fromValue(QDBusObjectPath(path_))};
         }));
    endWhenFinished();
}

void ObjectServer::releaseClient(const QString& client) {
    calls_.forget(client);
    if (object_)
        object_->removeHolder(client);
    endWhenFinished();
}

void ObjectServer::cancel() {
    if (object_)
        object_->cancel();
}

void ObjectServer::end() {
    ending_ = true;
    cancel();
    endWhenFinished();
}

void ObjectServer::answerTheRest() {
    QCoreApplication::sendPostedEvents(this);
    calls_.flush();
}

void ObjectServer::serve(const CallTicket& ticket) {
    const QDBusMessage& call = ticket.call();
    if (object_ && !object_->isRunning())
        control_.startCall(ticket.arrival());
    const QDBusMessage reply = replyTo(call, [&] {
        if (!object_)
            failCall(QDBusError::UnknownObject, QString("There is no object %1.").arg(path_));
        return object_->handle(call);
    });
    // When Release returns, the port is free and the settings are saved. The last holder's may come while a
    // member runs, between the rows of a script, say; its reply then waits for the member's end. Not so when
    // the member waits for the holder's sink, which may be calling from inside its handler.
    endWhenFinished();
    if (object_ && ticket.releases() && !control_.isHeld() && reply.type() != QDBusMessage::ErrorMessage &&
        !object_->awaitsSinkOf(call.service()))
        lettingGo_.emplace_back(call, reply);
    else
        send(call, reply);
}

bool ObjectServer::hasSinkOf(const QString& client) const {
    return object_ && object_->hasSinkOf(client);
}

void ObjectServer::send(const QDBusMessage& call, const QDBusMessage& reply) {
    if (call.isReplyRequired())
        bus_.send(reply);
}

void ObjectServer::endWhenFinished() {
    if (object_ && (object_->isFinished() || (ending_ && !object_->isRunning())))
        object_.reset();
    if (object_)
        return;
    answerLettingGo();
    Q_EMIT ended();
}

void ObjectServer::answerLettingGo() {
    for (const auto& [release, reply] : std::exchange(lettingGo_, {}))
        send(release, reply);
}

} // namespace vexo
