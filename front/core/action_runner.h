// One action at a time. Whatever talks to the device runs as an action; meanwhile the windows keep
// painting but take no input, except on Stop buttons and scroll bars and in dialogs that the action opens.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vexo::front {

/// What becomes of an exception that ends an action. It is always logged.
enum class OnFailure { Log, Show };

class ActionRunner : public QObject {
    Q_OBJECT

public:
    /// Runs the body as the action of that name; false, with nothing run, while another action is running.
    /// No exception gets out. A window that the user closes meanwhile asks the action to stop and closes
    /// after it.
    bool run(const QString& name, const std::function<void()>& body, OnFailure onFailure = OnFailure::Log);
    bool isBusy() const { return busy_; }

    /// For every pass of a long loop: serves the windows (at most 50 times a second, so it is cheap) and is
    /// false once the action was asked to stop.
    bool keepGoing();
    /// Asks the running action, and only that one, to stop. It also cancels a running loop of the engine.
    void requestStop();
    bool isStopRequested() const { return stopRequested_; }

    /// Lets the control take input during actions.
    static void keepLive(QWidget* control);

Q_SIGNALS:
    void busyChanged(bool busy);
    void stopRequested();
    /// The body has ended, and the windows are still locked.
    void finishing();
    /// A call of the engine ended the action.
    void engineFailed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lock();
    void unlock();
    void runGuarded(const QString& name, const std::function<void()>& body, OnFailure onFailure);

    bool busy_ = false;
    bool stopRequested_ = false;
    QElapsedTimer sinceServed_;
    QList<QPointer<QWidget>> lockedWindows_;
    QPointer<QWidget> windowToClose_;
    QPointer<QWidget> focusedButton_;
};

} // namespace vexo::front
