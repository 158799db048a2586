// Receives the engine's events and runs the wrapper's handlers. Internal to the client library.
#pragma once

#include <QDBusVirtualObject>

namespace vexo::client {

class TCFD_VEXO;

class EventSink : public QDBusVirtualObject {
public:
    explicit EventSink(TCFD_VEXO& wrapper) : wrapper_(&wrapper) {}

    /// From now on events are answered without running a handler.
    void mute() { wrapper_ = nullptr; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    TCFD_VEXO* wrapper_;
};

} // namespace vexo::client
