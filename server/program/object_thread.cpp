#include "server/program/object_thread.h"

#include "server/program/call_failure.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace vexo {

ObjectThread::ObjectThread(const QDBusConnection& bus, const QString& path,
                           RunningObjectTable& runningObjects, QObject* context,
                           const std::function<void()>& onEnd)
    : thread_(
          QThread::create([=, this, &runningObjects] { run(bus, path, runningObjects, context, onEnd); })) {
    thread_->setObjectName(path.section('/', -1));
    thread_->start();
    // A task limit of the user's or of the session's has been reached, or memory is short.
    if (!thread_->isRunning())
        throw CallFailure{.name = QDBusError::errorString(QDBusError::LimitsExceeded),
                          .text = "The system would start no thread for the new object: too many tasks are "
                                  "running, or memory is short."};
    std::unique_lock lock(mutex_);
    started_.wait(lock, [this] { return server_ || ended_; });
}

ObjectThread::~ObjectThread() {
    end();
    // The object may still need the main thread meanwhile, for a message box.
    while (!ended_)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    thread_->wait();
}

void ObjectThread::run(const QDBusConnection& bus, const QString& path, RunningObjectTable& runningObjects,
                       QObject* context, const std::function<void()>& onEnd) {
    ObjectServer server(bus, path, runningObjects, control_);
    QEventLoop loop;
    QObject::connect(&server, &ObjectServer::ended, &loop, &QEventLoop::quit);
    {
        const std::scoped_lock lock(mutex_);
        server_ = &server;
    }
    started_.notify_all();
    loop.exec();

    {
        const std::scoped_lock lock(mutex_);
        server_ = nullptr;
    }
    server.answerTheRest();
    ended_ = true;
    QMetaObject::invokeMethod(context, onEnd, Qt::QueuedConnection);
}

bool ObjectThread::post(std::function<void(ObjectServer&)> task) {
    const std::scoped_lock lock(mutex_);
    if (!server_)
        return false;
    ObjectServer* server = server_;
    QMetaObject::invokeMethod(
        server,
        [this, server, task = std::move(task)] {
            // Qt's queue already runs the task after all that was done before it was posted, but under a
            // lock that a thread sanitizer can't see; going through ours shows it that order too.
            { const std::scoped_lock handedOver(mutex_); }
            task(*server);
        },
        Qt::QueuedConnection);
    return true;
}

void ObjectThread::end() {
    post([](ObjectServer& server) { server.end(); });
}

} // namespace vexo
