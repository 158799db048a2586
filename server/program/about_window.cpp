#include "server/program/about_window.h"

#include "platform/message_box.h"
#include "platform/version.h"
#include "server/engine_folders.h"
#include "server/program/credits_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QUrl>

namespace vexo {
namespace {

template <class T>
T* named(const char* objectName, T* object) {
    object->setObjectName(objectName);
    return object;
}

} // namespace

Tfm_MainForm::Tfm_MainForm(std::function<bool()> hasObjects, std::function<void()> exit)
    : QDialog(nullptr, Qt::Tool), hasObjects_(std::move(hasObjects)), exit_(std::move(exit)) {
    setObjectName("fm_MainForm");
    setWindowTitle(engineTitle);
    setFixedSize(392, 212);
    setPalette(QPalette(QColor(0xef, 0xef, 0xef), Qt::white));
    QFont typewriter("Courier New");
    typewriter.setStyleHint(QFont::Monospace);
    // The window's size is fixed in pixels, so its text is too.
    typewriter.setPixelSize(13);
    setFont(typewriter);
    addContents();
    addTrayIcon();
}

void Tfm_MainForm::setVisible(bool visible) {
    close_->setEnabled(visible);
    QDialog::setVisible(visible);
}

void Tfm_MainForm::addContents() {
    const QVersionNumber version = programVersion();
    const QVersionNumber release(version.majorVersion(), version.minorVersion(), version.microVersion());
    const auto label = [this](const char* name, const QString& text) {
        return named(name, new QLabel(text, this));
    };

    auto* logo = new QLabel(this);
    logo->setPixmap(windowIcon().pixmap(48));

    auto* buttons = new QDialogButtonBox(this);
    credits_ = named("btn_Credits", buttons->addButton("Credits", QDialogButtonBox::ActionRole));
    credits_->setDefault(true);
    connect(credits_, &QPushButton::clicked, this, &Tfm_MainForm::showCredits);
    named("btn_Close", buttons->addButton("Close", QDialogButtonBox::RejectRole));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::hide);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 16, 18, 14);
    grid->setColumnStretch(1, 1);
    grid->addWidget(label("lb_Version_0", "Program version:"), 0, 0);
    grid->addWidget(label("lb_Version_1", release.toString()), 0, 1);
    grid->addWidget(label("lb_BuildNumb_0", "Build number:"), 1, 0);
    grid->addWidget(label("lb_BuildNumb_1", QString::number(version.segmentAt(3))), 1, 1);
    grid->addWidget(logo, 0, 2, 3, 1, Qt::AlignTop);
    grid->setRowStretch(2, 1);
    grid->addWidget(label("lb_AdditionalInformation", "For additional information:"), 3, 0, 1, 3);
    grid->addWidget(
        linkLabel("lb_KorvelWEB", QUrl::fromLocalFile(calculate_VexoPatch() + "Readme.txt"), this), 4, 0, 1,
        3, Qt::AlignLeft);
    grid->setRowStretch(5, 1);
    grid->addWidget(label("Label2", "© 2026 The VEXO project"), 6, 0, 1, 3);
    grid->addWidget(buttons, 7, 0, 1, 3);
}

void Tfm_MainForm::addTrayIcon() {
    auto* menu = named("PopupMenu1", new QMenu(this));
    menu->setFont(QApplication::font(menu));
    const auto item = [&](const char* name, QStyle::StandardPixmap icon, const QString& text, auto action) {
        return named(name, menu->addAction(style()->standardIcon(icon), text, this, action));
    };
    item("Open1", QStyle::SP_MessageBoxInformation, "About...", &Tfm_MainForm::showAbout);
    menu->addSeparator();
    close_ = item("po_Close", QStyle::SP_DialogCloseButton, "Close", &QWidget::hide);
    close_->setEnabled(false);
    menu->addSeparator();
    item("Exit1", QStyle::SP_BrowserStop, "Exit", &Tfm_MainForm::confirmExit);

    auto* icon = named("TrayIcon1", new QSystemTrayIcon(windowIcon(), this));
    icon->setToolTip(engineTitle);
    icon->setContextMenu(menu);
    // Trays that are reached over the bus report a double click as single ones.
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
            showAbout();
    });
    icon->show();
}

void Tfm_MainForm::showAbout() {
    // The window links to Readme.txt, which is otherwise written only for the first object.
    createEngineFolders();
    showNormal();
    raise();
    activateWindow();
}

void Tfm_MainForm::showCredits() {
    credits_->setEnabled(false);
    auto* window = new Tfm_Credits(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, credits_, [this] { credits_->setEnabled(true); });
    window->open();
}

void Tfm_MainForm::confirmExit() {
    const MessageBox question{
        .text = "Programs are still using the engine, and their calls will fail if it ends.\n"
                "Exit all the same?",
        .caption = "VEXO",
        .icon = MessageBox::Icon::Warning,
        .buttons = MessageBox::Buttons::YesNoDefaultNo};
    if (!hasObjects_() || showMessageBox(question) == MessageBox::Answer::Yes)
        exit_();
}

} // namespace vexo
