// The thread of one automation object, as the main thread sees it. Each object drives its own device, so
// one object's long member never holds up another's.
#pragma once

#include "server/program/object_server.h"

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

private:
    void run(const QDBusConnection& bus, const QString& path, RunningObjectTable& runningObjects,
             QObject* context, const std::function<void()>& onEnd);
    ObjectControl control_;
    std::mutex mutex_;
    std::condition_variable started_;
    /// Null before the thread has made it and after the object has ended.
    ObjectServer* server_ = nullptr;
    std::atomic<bool> ended_ = false;
    std::unique_ptr<QThread> thread_;
};

} // namespace vexo
