#include "front/core/action_runner.h"

#include "client/call_error.h"
#include "front/core/dialogs.h"
#include "front/core/errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>

namespace vexo::front {
namespace {

constexpr int serveIntervalMs = 20;
constexpr const char* liveProperty = "liveDuringActions";

/// Releases pass, so that the press that started the action is not left hanging.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool isLive(const QWidget& control) {
    return control.property(liveProperty).toBool() || qobject_cast<const QScrollBar*>(&control);
}

} // namespace

bool ActionRunner::run(const QString& name, const std::function<void()>& body, OnFailure onFailure) {
    if (busy_)
        return false;
    lock();
    runGuarded(name, body, onFailure);
    Q_EMIT finishing();
    // Clicks that piled up while the action ran must meet the lock, or they would start it again.
    QApplication::processEvents();
    unlock();
    return true;
}

void ActionRunner::runGuarded(const QString& name, const std::function<void()>& body, OnFailure onFailure) {
    try {
        body();
    } catch (const InputError& error) {
        showError(nullptr, error.what());
    } catch (const std::exception& error) {
        logError(exceptionText(name, error.what()));
        if (dynamic_cast<const client::CallError*>(&error))
            Q_EMIT engineFailed();
        if (onFailure == OnFailure::Show)
            showMessage(error.what());
    }
}

bool ActionRunner::keepGoing() {
    if (busy_ && sinceServed_.hasExpired(serveIntervalMs)) {
        sinceServed_.start();
        QApplication::processEvents();
    }
    return !stopRequested_;
}

void ActionRunner::requestStop() {
    if (!busy_ || stopRequested_)
        return;
    stopRequested_ = true;
    Q_EMIT stopRequested();
}

void ActionRunner::keepLive(QWidget* control) {
    control->setProperty(liveProperty, true);
}

void ActionRunner::lock() {
    busy_ = true;
    sinceServed_.start();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            lockedWindows_.append(window);
            window->setCursor(Qt::BusyCursor);
        }
    // Left to itself, a button that is disabled passes the focus on to some edit.
    focusedButton_ = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (focusedButton_)
        focusedButton_->clearFocus();
    qApp->installEventFilter(this);
    Q_EMIT busyChanged(true);
}

void ActionRunner::unlock() {
    qApp->removeEventFilter(this);
    for (QWidget* window : std::exchange(lockedWindows_, {}))
        if (window)
            window->unsetCursor();
    busy_ = false;
    stopRequested_ = false;
    Q_EMIT busyChanged(false);
    if (focusedButton_ && focusedButton_->isVisible() && !focusedButton_->window()->focusWidget())
        focusedButton_->setFocus();
    if (QWidget* window = std::exchange(windowToClose_, nullptr))
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

bool ActionRunner::eventFilter(QObject* watched, QEvent* event) {
    const bool closing = event->type() == QEvent::Close;
    if (!closing && !isInput(event->type()))
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !lockedWindows_.contains(control->window()))
        return false;
    if (!closing)
        return !isLive(*control);
    if (!control->isWindow())
        return false;
    event->ignore();
    windowToClose_ = control;
    requestStop();
    return true;
}

} // namespace vexo::front
