// The engine on the session bus: its name, the class factory, and the objects made by it. It runs on the
// main thread, which never waits for an object: each object has a thread of its own (ObjectThread), to
// which the service passes the calls for it, stamped with their arrival. The table of objects and the
// watch on clients that leave stay on the main thread; the running-object table has a lock of its own.
// What must reach an object at once, while its thread may be busy in a loop, goes through the object's
// control: the request to stop the loop, and the refusal of a call that has waited too long or that waits
// once the engine is ending or the object's last holder has let go of it.
#pragma once

#include "server/program/object_thread.h"

#include <QDBusVirtualObject>
#include <QTimer>

#include <deque>

namespace vexo {

class EngineService final : public QDBusVirtualObject {
    Q_OBJECT

public:
    enum class Lifetime { UntilExit, UntilLastObject };

    EngineService(const QDBusConnection& bus, Lifetime lifetime);
    /// Ends every object, each once its running member has returned.
    ~EngineService() override;

    /// False when another engine has the name.
    bool start();

    bool hasObjects() const { return !objects_.empty(); }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override;

public Q_SLOTS:
    /// Cancels the running scripts and loops, refuses the calls that wait, and ends the application. The
    /// objects end with the service.
    void exit();

private Q_SLOTS:
    void releaseClient(const QString& client);

private:
    struct Waiting {
        std::shared_ptr<CallTicket> ticket;
        QDeadlineTimer lastStart;
    };

    /// Stops a loop on the spot for a holder's cancel_Loop, and once the grace after its last holder's
    /// Release is over.
    void stopOnRequest(const std::shared_ptr<CallTicket>& ticket, ObjectThread& object);
    /// Refuses what waits for the object, and stops what runs once the grace is over.
    void stopOnceAbandoned(const QString& path, ObjectThread& object);
    void watch(const std::shared_ptr<CallTicket>& ticket, QDeadlineTimer lastStart);
    void refuseLateCalls();
    void handleFactoryCall(const QDBusMessage& call);
    /// Throws CallFailure for all but GetAll, which gives no values.
    static QVariantList factoryProperties(const QDBusMessage& call);
    void createInstance(const QDBusMessage& call);
    void attachToActiveObject(const QDBusMessage& call);
    void objectEnded(const QString& path);
    void retireIfUnused();

    QDBusConnection bus_;
    Lifetime lifetime_;
    bool ownsName_ = false;
    bool ending_ = false;
    quint64 created_ = 0;
    quint64 arrived_ = 0;
    RunningObjectTable runningObjects_;
    std::map<QString, std::unique_ptr<ObjectThread>> objects_;
    /// The calls passed to the objects, in order of arrival, as far as they may still wait to start.
    std::deque<Waiting> waiting_;
    QTimer tooLate_;
    QTimer unused_;
};

} // namespace vexo
