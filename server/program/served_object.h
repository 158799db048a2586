// One automation object on the bus, with the clients that hold it and their sinks.
#pragma once

#include "platform/automation/host.h"
#include "server/program/connection_point.h"
#include "server/program/object_control.h"
#include "server/program/running_objects.h"

#include <QTimer>

#include <memory>

namespace vexo {

class TCFD_VEXO;

/// Lives on the thread of its own that serves it, and is created and destroyed there.
class ServedObject final : public automation::Host {
public:
    ServedObject(const QDBusConnection& bus, QString path, RunningObjectTable& runningObjects,
                 ObjectControl& control);
    ~ServedObject() override;

    /// Creates the automation object, with the client as its first holder. Apart from the constructor because
    /// that may show a message box, during which the client can leave.
    void create(const QString& client);

    /// Also a client that attaches within the grace after the last holder let go: what runs goes on.
    void addHolder(const QString& client);
    /// Does nothing for a client that is no holder. With the last, a member that runs has its grace.
    void removeHolder(const QString& client);
    bool hasSinkOf(const QString& client) const { return connectionPoint_.hasSinkOf(client); }
    /// Whether an event waits for the client's sink to reply.
    bool awaitsSinkOf(const QString& client) const { return connectionPoint_.awaits(client); }

    bool isRunning() const { return runningMembers_ > 0; }
    /// Nobody holds it and none of its members is running, so it can be destroyed.
    bool isFinished() const { return !control_.isHeld() && !isRunning(); }
    /// Whether a client may attach to it with GetActiveObject.
    bool isRegistered() const { return runningObjects_.contains(path_); }

    /// The reply's values. Throws CallFailure, and whatever a member throws.
    QVariantList handle(const QDBusMessage& call);

    /// Stops the script or loop that the object is running, if any.
    void cancel();

    void acceptSeveralSinks() override { connectionPoint_.acceptsSeveralSinks = true; }
    void register_ActiveObject() override;
    void revokeActiveObject() override;
    void afterOutermostMember(std::function<void()> action) override;
    std::atomic<bool>& stopRequest() override { return control_.stopRequest; }

private:
    bool hasSinks() const override;
    void deliver(const QString& event, const QVariantList& arguments) override;

    QVariantList advise(const QDBusMessage& call);
    void unadvise(const QDBusMessage& call);
    QVariantList runMember(const std::function<QVariantList()>& member);
    void leaveMember();
    /// Stops what runs, unless a client has attached meanwhile.
    void endGrace();

    QString path_;
    RunningObjectTable& runningObjects_;
    ObjectControl& control_;
    TConnectionPoint connectionPoint_;
    int runningMembers_ = 0;
    std::vector<std::function<void()>> deferred_;
    QTimer abandoned_;
    std::unique_ptr<TCFD_VEXO> object_;
};

} // namespace vexo
