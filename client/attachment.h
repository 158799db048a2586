// One reference to an engine object, held over a bus connection of its own. Internal to the client library.
#pragma once

#include "client/event_sink.h"

#include <QDBusConnection>
#include <QDBusPendingCall>

namespace vexo::client {

class Attachment {
public:
    /// Throws CallError.
    explicit Attachment(TCFD_VEXO& wrapper);

    /// Lets go of the object; calls that are on their way still get their replies.
    void release();
    /// False once the object was released or a call has found it gone.
    bool isHeld() const { return held_; }
    /// Asks the engine whether the object is still there.
    bool isAlive();

    QDBusPendingCall send(const QString& interface, const QString& member, const QVariantList& arguments);
    /// The reply's values. Throws CallError.
    QVariantList await(const QDBusPendingCall& call);

private:
    QString obtainObject();

    TCFD_VEXO& wrapper_;
    QDBusConnection bus_;
    EventSink sink_;
    QString path_;
    bool held_ = true;
};

} // namespace vexo::client
