#include "server/program/message_boxes.h"

#include "server/program/about_window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>

#include <optional>

namespace vexo {
namespace {

QMessageBox::Icon iconOf(const MessageBox& request) {
    switch (request.icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

MessageBox::Answer presentOnDisplay(const MessageBox& request) {
    const bool asks = request.buttons != MessageBox::Buttons::Ok;
    QMessageBox box(iconOf(request), request.caption.isEmpty() ? engineTitle : request.caption, request.text,
                    asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The engine has no window of its own, so the box would open behind the client's.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (asks)
        box.setDefaultButton(request.buttons == MessageBox::Buttons::YesNoDefaultYes ? QMessageBox::Yes
                                                                                     : QMessageBox::No);
    box.exec();

    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return MessageBox::Answer::Ok;
    case QMessageBox::Yes:
        return MessageBox::Answer::Yes;
    case QMessageBox::No:
        return MessageBox::Answer::No;
    default:
        return MessageBox::Answer::Nobody;
    }
}

MessagePresenter onMainThread(MessagePresenter present) {
    return [present = std::move(present)](const MessageBox& request) {
        QObject* const main = QCoreApplication::instance();
        if (QThread::currentThread() == main->thread())
            return present(request);
        std::optional<MessageBox::Answer> answer;
        QObject asker;
        QMetaObject::invokeMethod(
            main,
            [&present, request, &asker, &answer] {
                const MessageBox::Answer given = present(request);
                // The asker waits until this has run, so it is still there to receive it.
                QMetaObject::invokeMethod(
                    &asker, [&answer, given] { answer = given; }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        while (!answer)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return *answer;
    };
}

} // namespace vexo
