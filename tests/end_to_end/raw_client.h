// A client written from the public contract alone, without client/: plain D-Bus calls, and a sink.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>

#include <functional>
#include <optional>

namespace vexo::test {

inline const QString membersInterface = "org.vexo.ICFD_VEXO";
inline const QString propertiesInterface = "org.freedesktop.DBus.Properties";

class RawClient : private QDBusVirtualObject {
public:
    RawClient();
    ~RawClient() override;

    /// CreateInstance or GetActiveObject; on success later calls go to that object.
    QDBusMessage obtain(const QString& factoryMethod = "CreateInstance");
    /// The same without waiting for the reply, which leaves `object` as it is.
    QDBusPendingCall sendObtain(const QString& factoryMethod = "CreateInstance");

    QDBusPendingCall send(const QString& member, const QVariantList& arguments = {},
                          const QString& interface = membersInterface);
    QDBusMessage call(const QString& member, const QVariantList& arguments = {},
                      const QString& interface = membersInterface);
    /// The first value of a reply that must not be an error.
    QVariant result(const QString& member, const QVariantList& arguments = {});
    QVariant get(const QString& property);
    QDBusPendingCall sendPut(const QString& property, const QVariant& value);
    QDBusMessage put(const QString& property, const QVariant& value);

    QDBusMessage advise(const QString& sinkPath = "/sink");
    QDBusMessage release();
    /// Drops off the bus without a word, as a killed process does.
    void vanish();
    void reply(const QDBusMessage& reply);

    /// Where the calls go. A proxy may bind to the unique name of the engine that it first reached instead.
    QString service = "org.vexo.Engine";
    QString object;
    QList<QDBusMessage> events;
    /// Has to reply. Without a handler every event is answered at once.
    std::function<void(const QDBusMessage&)> onEvent;

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& event, const QDBusConnection&) override;

    std::optional<QDBusConnection> bus_;
};

QDBusMessage replyTo(const QDBusPendingCall& call);

/// Objects created from now on enter the running-object table and take several sinks.
void shareNewObjects();

} // namespace vexo::test
