// The engine on the session bus: its name, the class factory, and the objects made by it.
#pragma once

#include "server/program/call_queue.h"
#include "server/program/served_object.h"

#include <QDBusVirtualObject>

namespace vexo {

class EngineService final : public QDBusVirtualObject, private CallQueue::Server {
    Q_OBJECT

public:
    enum class Lifetime { UntilExit, UntilLastObject };

    EngineService(const QDBusConnection& bus, Lifetime lifetime);
    ~EngineService() override;

    /// False when another engine has the name.
    bool start();

    bool hasObjects() const { return !objects_.empty(); }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override;

public Q_SLOTS:
    /// Cancels the running scripts and loops, and ends the application once their members have returned.
    void exit();

private Q_SLOTS:
    void releaseClient(const QString& client);

private:
    void serve(const QDBusMessage& call) override;
    void refuseAsTooDeep(const QDBusMessage& call) override;
    bool hasSinkOf(const QString& objectPath, const QString& client) const override;

    QDBusMessage replyTo(const QDBusMessage& call);
    QVariantList handle(const QDBusMessage& call);
    QString createInstance(const QString& client);
    QString activeObject(const QString& client);
    void destroyFinishedObjects();
    void retireIfUnused();

    QDBusConnection bus_;
    Lifetime lifetime_;
    bool ownsName_ = false;
    quint64 created_ = 0;
    RunningObjectTable runningObjects_;
    std::map<QString, std::unique_ptr<ServedObject>> objects_;
    CallQueue calls_{*this};
    QTimer unused_;
};

} // namespace vexo
