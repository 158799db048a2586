#include "front/core/dialogs.h"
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

} // namespace
} // namespace vexo::front
