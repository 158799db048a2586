// The sinks of one object, and the delivery of its events to them.
#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QStringList>

#include <map>
#include <optional>

namespace vexo {

class TConnectionPoint {
public:
    explicit TConnectionPoint(const QDBusConnection& bus) : bus_(bus) {}

    bool acceptsSeveralSinks = false;

    /// The sink's cookie; nothing when it is refused because there already is one.
    std::optional<quint32> advise(const QString& client, const QString& path);
    /// False when the cookie is not one of this client's.
    bool unadvise(const QString& client, quint32 cookie);
    void dropSinksOf(const QString& client);

    bool hasSinks() const { return !sinks_.empty(); }
    bool hasSinkOf(const QString& client) const;
    /// Whether an event waits for a sink of this client to reply.
    bool awaits(const QString& client) const { return awaited_.contains(client); }

    /// Calls the first 99 sinks one after the other, serving incoming calls while it waits for each.
    void deliver(const QString& event, const QVariantList& arguments);

private:
    struct Sink {
        QString client;
        QString path;
        /// An event that was not answered in time; the sink is passed over until it is.
        std::optional<QDBusPendingCall> overdue;
    };

    void deliverTo(quint32 cookie, const QString& event, const QVariantList& arguments);

    QDBusConnection bus_;
    std::map<quint32, Sink> sinks_;
    /// The clients whose sinks the events that are being delivered wait for, the innermost last.
    QStringList awaited_;
    quint32 lastCookie_ = 0;
};

} // namespace vexo
