#include "front/core/dialogs.h"

#include "front/core/errors.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace vexo::front {
namespace {

using Icon = MessageBox::Icon;
using Buttons = MessageBox::Buttons;
using Answer = MessageBox::Answer;

std::optional<QString> showFileDialog(QWidget* owner, const FileChoice& choice) {
    QFileDialog dialog(owner, choice.caption, choice.folder, choice.filter);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    switch (choice.kind) {
    case FileChoice::Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileChoice::Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileChoice::Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

/// A failing box says which wrapper it came through.
Answer shownBy(const char* wrapper, const MessageBox& box) {
    try {
        return showMessageBox(box);
    } catch (const std::exception& error) {
        throw Error(QString("MyDialogs.") + wrapper + ": " + error.what());
    }
}

PathChooser& pathChooser() {
    static PathChooser chooser = showFileDialog;
    return chooser;
}

} // namespace

void MyAlert(QWidget* owner, const QString& text, DialogMode mode, const QString& caption) {
    if (mode == DialogMode::OkButton)
        shownBy("MyAlert", {.text = text, .caption = caption, .icon = Icon::Warning, .owner = owner});
}

void MyInformation(QWidget* owner, const QString& text, DialogMode mode, const QString& caption) {
    if (mode == DialogMode::OkButton)
        shownBy("MyInformation",
                {.text = text, .caption = caption, .icon = Icon::Information, .owner = owner});
}

Answer MyQuestion(QWidget* owner, const QString& text, DialogMode mode, const QString& caption) {
    if (mode != DialogMode::DefaultYes && mode != DialogMode::DefaultNo)
        return Answer::No;
    const Buttons buttons =
        mode == DialogMode::DefaultYes ? Buttons::YesNoDefaultYes : Buttons::YesNoDefaultNo;
    const Answer answer = shownBy(
        "MyQuestion",
        {.text = text, .caption = caption, .icon = Icon::Question, .buttons = buttons, .owner = owner});
    return answer == Answer::Yes ? Answer::Yes : Answer::No;
}

void showInfo(QWidget* owner, const QString& text) {
    MyInformation(owner, text, DialogMode::OkButton, "Zir Avuv");
}

void showError(QWidget* owner, const QString& text) {
    MyAlert(owner, text, DialogMode::OkButton, "Error");
}

void showMessage(const QString& text) {
    showMessageBox({.text = text});
}

std::optional<QString> choosePath(QWidget* owner, const FileChoice& choice) {
    return pathChooser()(owner, choice);
}

ScopedPathChooser::ScopedPathChooser(PathChooser chooser)
    : previous_(std::exchange(pathChooser(), std::move(chooser))) {}

ScopedPathChooser::~ScopedPathChooser() {
    pathChooser() = std::move(previous_);
}

Answer presentMessageBox(const MessageBox& box) {
    auto* owner = qobject_cast<QWidget*>(box.owner);
    QMessageBox window(owner ? owner : QApplication::activeWindow());
    window.setWindowTitle(box.caption.isEmpty() ? QApplication::applicationName() : box.caption);
    window.setTextFormat(Qt::PlainText);
    window.setText(QString(box.text).remove('\r'));
    window.setIcon(box.icon == Icon::Information ? QMessageBox::Information
                   : box.icon == Icon::Warning   ? QMessageBox::Warning
                   : box.icon == Icon::Question  ? QMessageBox::Question
                                                 : QMessageBox::NoIcon);
    if (box.buttons == Buttons::Ok) {
        window.exec();
        return Answer::Ok;
    }
    window.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    window.setDefaultButton(box.buttons == Buttons::YesNoDefaultYes ? QMessageBox::Yes : QMessageBox::No);
    return window.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace vexo::front
