#include "server/program/served_object.h"

#include "platform/automation/bus.h"
#include "server/cfd_vexo.h"
#include "server/program/call_failure.h"
#include "server/program/dispatch.h"

#include <QCoreApplication>
#include <QDBusObjectPath>

namespace vexo {
namespace {

/// A bus browser holds no reference. What GetAll reads of the members disturbs nothing, so like
/// introspection it is open to all.
bool browses(const QDBusMessage& call) {
    return call.interface() == automation::propertiesInterface && call.member() == "GetAll" &&
           call.arguments().value(0).toString() == automation::membersInterface;
}

} // namespace

ServedObject::ServedObject(const QDBusConnection& bus, QString path, RunningObjectTable& runningObjects,
                           ObjectControl& control)
    : path_(std::move(path)), runningObjects_(runningObjects), control_(control), connectionPoint_(bus) {
    abandoned_.setSingleShot(true);
    abandoned_.callOnTimeout([this] { endGrace(); });
}

ServedObject::~ServedObject() {
    object_.reset();
    control_.endGraceUnlessHeld();
    revokeActiveObject();
}

void ServedObject::create(const QString& client) {
    addHolder(client);
    runMember([this] {
        try {
            object_ = std::make_unique<TCFD_VEXO>(*this);
        } catch (...) {
            control_.releaseAll();
            throw;
        }
        return QVariantList();
    });
}

void ServedObject::addHolder(const QString& client) {
    control_.hold(client);
    abandoned_.stop();
}

void ServedObject::removeHolder(const QString& client) {
    if (!control_.release(client))
        return;
    connectionPoint_.dropSinksOf(client);
    if (control_.isHeld())
        return;
    // A shared object stays in the table meanwhile, as it does while a loop that serves no calls runs, for a
    // client that wants to go on with it.
    if (isRunning()) {
        control_.beginGrace();
        abandoned_.start(graceWhenAbandoned);
    } else {
        revokeActiveObject();
    }
}

void ServedObject::endGrace() {
    if (!control_.endGraceUnlessHeld())
        return;
    revokeActiveObject();
    cancel();
}

QVariantList ServedObject::handle(const QDBusMessage& call) {
    if (!control_.holds(call.service()) && !browses(call))
        failCall(QDBusError::AccessDenied, "The caller holds no reference to this object.");
    // Its constructor may show a message box, while the engine serves calls that a stranger sent to a
    // guessed path.
    if (!object_)
        failCall(QDBusError::UnknownObject, QString("The object %1 is still being created.").arg(path_));

    expectServed(call.interface(), {automation::objectInterface, automation::membersInterface});
    if (call.interface() == automation::propertiesInterface)
        return runMember([&] { return accessProperties(*object_, call); });
    if (isFor(call, automation::objectInterface)) {
        if (call.member() == "Advise")
            return advise(call);
        if (call.member() == "Unadvise") {
            unadvise(call);
            return {};
        }
        if (call.member() == "Release") {
            expectSignature(call, "");
            removeHolder(call.service());
            return {};
        }
    }
    return runMember([&] { return callMethod(*object_, call); });
}

QVariantList ServedObject::advise(const QDBusMessage& call) {
    expectSignature(call, "o");
    const auto sink = call.arguments().constFirst().value<QDBusObjectPath>();
    const std::optional<quint32> cookie = connectionPoint_.advise(call.service(), sink.path());
    if (!cookie)
        throw CallFailure{.name = automation::failedError, .text = "The object takes only one event sink."};
    return {*cookie};
}

void ServedObject::unadvise(const QDBusMessage& call) {
    expectSignature(call, "u");
    if (!connectionPoint_.unadvise(call.service(), call.arguments().constFirst().toUInt()))
        failCall(QDBusError::InvalidArgs, "The caller has no sink with this cookie.");
}

QVariantList ServedObject::runMember(const std::function<QVariantList()>& member) {
    ++runningMembers_;
    const auto leave = qScopeGuard([this] { leaveMember(); });
    return member();
}

void ServedObject::leaveMember() {
    while (runningMembers_ == 1 && !deferred_.empty())
        for (const auto& action : std::exchange(deferred_, {}))
            action();
    --runningMembers_;
}

void ServedObject::cancel() {
    if (object_ && runningMembers_ > 0)
        object_->cancel_Loop();
}

void ServedObject::register_ActiveObject() {
    if (control_.isHeld())
        runningObjects_.enter(path_);
}

void ServedObject::revokeActiveObject() {
    runningObjects_.revoke(path_);
}

void ServedObject::afterOutermostMember(std::function<void()> action) {
    if (runningMembers_ == 0)
        action();
    else
        deferred_.push_back(std::move(action));
}

// A journal or upload loop lets the thread do other work only while an event is delivered. So an abandoned
// object counts as having a sink, or its grace would never end and no other client be served meanwhile.
bool ServedObject::hasSinks() const {
    return connectionPoint_.hasSinks() || !control_.isHeld();
}

void ServedObject::deliver(const QString& event, const QVariantList& arguments) {
    if (!control_.isHeld())
        QCoreApplication::processEvents();
    else
        connectionPoint_.deliver(event, arguments);
}

} // namespace vexo
