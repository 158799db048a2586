#include "platform/version.h"
#include "server/program/about_window.h"
#include "server/program/message_boxes.h"
#include "tests/support/testing.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace vexo {
namespace {

class Tray : public testing::Test {
protected:
    template <class T>
    T& control(const char* name) {
        T* found = about.findChild<T*>(name);
        if (!found)
            throw std::runtime_error(std::string("There is no control ") + name);
        return *found;
    }

    bool inUse = false;
    int exits = 0;
    Tfm_MainForm about{[this] { return inUse; }, [this] { ++exits; }};
};

TEST_F(Tray, TheAboutWindowComesAndGoesAndTheMenusCloseFollowsIt) {
    QAction& close = control<QAction>("po_Close");
    const std::function<void()> waysToClose[] = {
        [&] { close.trigger(); },
        [&] { control<QPushButton>("btn_Close").click(); },
        [&] { about.close(); },
    };
    for (const auto& closeIt : waysToClose) {
        EXPECT_FALSE(about.isVisible() || close.isEnabled());
        Q_EMIT control<QSystemTrayIcon>("TrayIcon1").activated(QSystemTrayIcon::DoubleClick);
        EXPECT_TRUE(about.isVisible() && close.isEnabled());
        closeIt();
    }
    EXPECT_FALSE(about.isVisible() || close.isEnabled());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(control<QLabel>("lb_Version_1").text() + '.' + control<QLabel>("lb_BuildNumb_1").text(),
              programVersion().toString());
}

TEST_F(Tray, CreditsOpenOnceAtATime) {
    control<QAction>("Open1").trigger();
    QPushButton& button = control<QPushButton>("btn_Credits");

    button.click();
    QDialog& credits = control<QDialog>("fm_Credits");
    EXPECT_TRUE(credits.isVisible() && credits.isModal());
    EXPECT_FALSE(button.isEnabled());

    credits.findChild<QPushButton*>()->click();
    EXPECT_TRUE(button.isEnabled() && about.isVisible());
}

TEST_F(Tray, ExitAsksOnlyWhileObjectsAreAlive) {
    QList answers{MessageBox::Answer::No, MessageBox::Answer::Yes};
    const ScopedMessagePresenter presenter([&](const MessageBox&) { return answers.takeFirst(); });
    QAction& exit = control<QAction>("Exit1");

    exit.trigger();
    EXPECT_EQ(exits, 1);
    inUse = true;
    exit.trigger();
    EXPECT_EQ(exits, 1);
    exit.trigger();
    EXPECT_EQ(exits, 2);
}

TEST(MessageBoxes, AQuestionIsAnsweredYesOnlyByTheUser) {
    using enum MessageBox::Buttons;
    const auto press = [](Qt::Key key) { return [key](QDialog& box) { QTest::keyClick(&box, key); }; };
    const struct {
        MessageBox::Buttons buttons;
        std::function<void(QDialog&)> act;
        MessageBox::Answer answer;
    } cases[] = {
        {YesNoDefaultYes, press(Qt::Key_Return), MessageBox::Answer::Yes},
        {YesNoDefaultNo, press(Qt::Key_Return), MessageBox::Answer::No},
        {YesNoDefaultYes, press(Qt::Key_Escape), MessageBox::Answer::No},
        {YesNoDefaultYes, [](QDialog& box) { box.hide(); }, MessageBox::Answer::Nobody},
    };
    for (const auto& question : cases) {
        QTimer::singleShot(
            0, [&] { question.act(*qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); });
        EXPECT_EQ(presentOnDisplay({.text = "Close the day?", .buttons = question.buttons}), question.answer);
    }
}

TEST(MessageBoxes, AnObjectsThreadHasTheMainThreadAskAndServesItsOwnCallsMeanwhile) {
    const QThread* shownOn = nullptr;
    const ScopedMessagePresenter presenter(onMainThread([&](const MessageBox&) {
        shownOn = QThread::currentThread();
        return MessageBox::Answer::Yes;
    }));
    MessageBox::Answer answer = MessageBox::Answer::Nobody;
    bool servedMeanwhile = false;
    const std::unique_ptr<QThread> asker(QThread::create([&] {
        QObject call;
        QMetaObject::invokeMethod(
            &call, [&] { servedMeanwhile = true; }, Qt::QueuedConnection);
        answer = showMessageBox({.text = "Close the day?", .buttons = MessageBox::Buttons::YesNoDefaultNo});
    }));

    asker->start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return asker->isFinished(); }));
    EXPECT_EQ(shownOn, QThread::currentThread());
    EXPECT_EQ(answer, MessageBox::Answer::Yes);
    EXPECT_TRUE(servedMeanwhile);
}

} // namespace
} // namespace vexo
