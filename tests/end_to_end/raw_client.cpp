#include "tests/end_to_end/raw_client.h"

#include "platform/automation/bus.h"
#include "platform/folders.h"
#include "tests/support/testing.h"

#include <QDBusObjectPath>

namespace vexo::test {

RawClient::RawClient() : bus_(automation::openSessionBus()) {
    bus_->registerVirtualObject("/sink", this, QDBusConnection::SubPath);
}

RawClient::~RawClient() {
    if (bus_)
        vanish();
}

QDBusMessage RawClient::obtain(const QString& factoryMethod) {
    const QDBusMessage reply = replyTo(sendObtain(factoryMethod));
    if (reply.signature() == "o")
        object = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    return reply;
}

QDBusPendingCall RawClient::sendObtain(const QString& factoryMethod) {
    return automation::sendCall(*bus_, QDBusMessage::createMethodCall(service, "/org/vexo/Engine",
                                                                      "org.vexo.Factory", factoryMethod));
}

QDBusPendingCall RawClient::send(const QString& member, const QVariantList& arguments,
                                 const QString& interface) {
    if (object.isEmpty())
        obtain();
    QDBusMessage call = QDBusMessage::createMethodCall(service, object, interface, member);
    call.setArguments(arguments);
    return automation::sendCall(*bus_, call);
}

QDBusMessage RawClient::call(const QString& member, const QVariantList& arguments, const QString& interface) {
    return replyTo(send(member, arguments, interface));
}

QVariant RawClient::result(const QString& member, const QVariantList& arguments) {
    const QDBusMessage reply = call(member, arguments);
    EXPECT_EQ(reply.errorName(), "") << member << ": " << reply.errorMessage();
    return reply.arguments().value(0);
}

QVariant RawClient::get(const QString& property) {
    const QDBusMessage reply = call("Get", {membersInterface, property}, propertiesInterface);
    EXPECT_EQ(reply.errorName(), "") << property << ": " << reply.errorMessage();
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QDBusPendingCall RawClient::sendPut(const QString& property, const QVariant& value) {
    return send("Set", {membersInterface, property, QVariant::fromValue(QDBusVariant(value))},
                propertiesInterface);
}

QDBusMessage RawClient::put(const QString& property, const QVariant& value) {
    return replyTo(sendPut(property, value));
}

QDBusMessage RawClient::advise(const QString& sinkPath) {
    return call("Advise", {QDBusObjectPath(sinkPath)}, "org.vexo.Object");
}

QDBusMessage RawClient::release() {
    return call("Release", {}, "org.vexo.Object");
}

void RawClient::vanish() {
    bus_->unregisterObject("/sink", QDBusConnection::UnregisterTree);
    bus_.reset();
}

void RawClient::reply(const QDBusMessage& reply) {
    bus_->send(reply);
}

bool RawClient::handleMessage(const QDBusMessage& event, const QDBusConnection& connection) {
    events.append(event);
    if (onEvent)
        onEvent(event);
    else
        connection.send(event.createReply());
    return true;
}

QDBusMessage replyTo(const QDBusPendingCall& call) {
    EXPECT_TRUE(automation::awaitReply(call, QEventLoop::AllEvents, QDeadlineTimer(std::chrono::minutes(2))));
    return call.reply();
}

void shareNewObjects() {
    putFile(dataFolder() + "/VEXO/Settings/settings.ini",
            "[vexo_COMServer]\r\nRegisterActiveObject_OnStart=1\r\n");
}

} // namespace vexo::test
