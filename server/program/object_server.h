// What serves one automation object on its own thread: its calls, in the order that its call queue
// decides, and the object's life from creation to end.
#pragma once

#include "server/program/call_queue.h"
#include "server/program/served_object.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace vexo {

/// Everything here runs on the object's thread, which creates the server; the main thread reaches it only
/// through queued calls. Replies go out from here.
class ObjectServer final : public QObject, private CallQueue::Server {
    Q_OBJECT

public:
    ObjectServer(const QDBusConnection& bus, QString path, RunningObjectTable& runningObjects,
                 ObjectControl& control);
    ~ObjectServer() override;
    Q_DISABLE_COPY_MOVE(ObjectServer)

    /// Answers CreateInstance with the path, once the object is built.
    void create(const QDBusMessage& call);
    void add(const std::shared_ptr<CallTicket>& ticket, QDeadlineTimer lastStart) {
        calls_.add(ticket, lastStart);
    }
    /// Answers GetActiveObject: the caller, whom the main thread has made a holder, stays one while the
    /// object is registered. `joined` tells that it was no holder before.
    void attach(const QDBusMessage& call, bool joined);
    /// A client that has left the bus.
    void releaseClient(const QString& client);
    /// Stops the script or loop that the object is running, if any.
    void cancel();
    /// Ends the object, whoever holds it, as soon as none of its members is running.
    void end();
    /// Answers what was sent to the object before it ended, as calls for an object that is gone.
    void answerTheRest();

Q_SIGNALS:
    /// The object has been destroyed; calls that come later find none.
    void ended();

private:
    void serve(const CallTicket& ticket) override;
    void refuse(const QDBusMessage& call, const QDBusMessage& reply) override { send(call, reply); }
    bool hasSinkOf(const QString& client) const override;

    void send(const QDBusMessage& call, const QDBusMessage& reply);
    void endWhenFinished();
    void answerLettingGo();

    QDBusConnection bus_;
    QString path_;
    RunningObjectTable& runningObjects_;
    ObjectControl& control_;
    std::unique_ptr<ServedObject> object_;
    /// The replies to the last holder's Release, which go out once the object has let go of the device, or
    /// once a client has attached to it within the grace.
    std::vector<std::pair<QDBusMessage, QDBusMessage>> lettingGo_;
    CallQueue calls_{*this};
    bool ending_ = false;
};

} // namespace vexo
