#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QTest>

namespace vexo::front {
namespace {

using Answer = MessageBox::Answer;

/// Presses the key in the next box that opens.
void pressInBox(QObject& context, Qt::Key key) {
    QMetaObject::invokeMethod(
        &context, [key] { QTest::keyClick(QApplication::activeModalWidget(), key); }, Qt::QueuedConnection);
}

TEST(Dialogs, OnlyAChosenYesIsAYes) {
    EXPECT_EQ(MyQuestion(nullptr, "Nobody is there", DialogMode::DefaultYes, {}), Answer::No);

    const ScopedMessagePresenter realBoxes(presentMessageBox);
    QObject context;
    const auto ask = [&context](DialogMode mode, Qt::Key key) {
        pressInBox(context, key);
        return MyQuestion(nullptr, "Are you sure?", mode, "WARNING!!!");
    };
    EXPECT_EQ(ask(DialogMode::DefaultYes, Qt::Key_Return), Answer::Yes);
    EXPECT_EQ(ask(DialogMode::DefaultNo, Qt::Key_Return), Answer::No);
    EXPECT_EQ(ask(DialogMode::DefaultYes, Qt::Key_Escape), Answer::No);
    EXPECT_EQ(MyQuestion(nullptr, "Never shown", DialogMode::OkButton, {}), Answer::No);
}

TEST(Dialogs, ABoxThatFailsNamesItsWrapper) {
    const ScopedMessagePresenter broken(
        [](const MessageBox&) -> Answer { throw std::runtime_error("no display"); });
    const auto failure = [](const std::function<void()>& show) {
        try {
            show();
        } catch (const Error& error) {
            return QString(error.what());
        }
        return QString();
    };
    EXPECT_EQ(failure([] { MyAlert(nullptr, "A", DialogMode::OkButton, {}); }),
              "MyDialogs.MyAlert: no display");
    EXPECT_EQ(failure([] { MyInformation(nullptr, "I", DialogMode::OkButton, {}); }),
              "MyDialogs.MyInformation: no display");
    EXPECT_EQ(failure([] { MyQuestion(nullptr, "Q", DialogMode::DefaultNo, {}); }),
              "MyDialogs.MyQuestion: no display");
}

} // namespace
} // namespace vexo::front
