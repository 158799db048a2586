// The thread of one automation object, as the main thread sees it. Each object drives its own device, so
// one object's long member never holds up another's.
#pragma once

#include "server/program/object_server.h"

#include <QMultiHash>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace vexo {

class ObjectThread {
public:
    /// Starts the thread, with its server; `onEnd` runs on the calling thread once the object has ended.
    /// Throws CallFailure when the system starts no thread.
    ObjectThread(const QDBusConnection& bus, const QString& path, RunningObjectTable& runningObjects,
                 QObject* context, const std::function<void()>& onEnd);
    /// Ends the object if it hasn't ended, and returns when its thread has.
    ~ObjectThread();
    Q_DISABLE_COPY_MOVE(ObjectThread)

    /// Runs the task on the object's thread, after those posted before. False, and nothing runs, once the
    /// object has ended.
    bool post(std::function<void(ObjectServer&)> task);
    /// Asks the object to end as soon as none of its members is running.
    void end();
    /// The object has been destroyed, so the destructor won't wait for it.
    bool hasEnded() const { return ended_; }

    ObjectControl& control() { return control_; }

    // On the thread that made it, which learns who lets go of the object before the object's own thread may.

    /// As a holder leaves the bus: true when with it every holder has let go of the object, and had not
    /// before. That begins a grace, the object's latest abandonment.
    bool isAbandonedWithout(const QString& client);
    /// The same as a holder's Release arrives. A Release that the object refuses lets go of nothing.
    bool isAbandonedWith(const std::shared_ptr<const CallTicket>& release);
    /// Whether every holder has let go of it.
    bool isAbandoned() const;
    /// How often it has been abandoned.
    quint64 abandonments() const { return abandonments_; }
    /// A client that has attached to the object, which it may have let go of before.
    void holdsAgain(const QString& client);

private:
    void run(const QDBusConnection& bus, const QString& path, RunningObjectTable& runningObjects,
             QObject* context, const std::function<void()>& onEnd);
    /// Counts the abandonment when the holder that has just let go was the last.
    bool isNewlyAbandoned(bool wasAbandoned);
    QSet<QString> haveLetGo() const;

    ObjectControl control_;
    /// The holders that have left the bus.
    QSet<QString> gone_;
    /// The Release calls of holders; each lets go of the object unless it is refused.
    QMultiHash<QString, std::shared_ptr<const CallTicket>> releases_;
    quint64 abandonments_ = 0;
    std::mutex mutex_;
    std::condition_variable started_;
    /// Null before the thread has made it and after the object has ended.
    ObjectServer* server_ = nullptr;
    std::atomic<bool> ended_ = false;
    std::unique_ptr<QThread> thread_;
};

} // namespace vexo
