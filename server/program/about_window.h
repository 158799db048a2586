// The engine's only window, hidden until the user asks for it, and the tray icon that leads to it.
#pragma once

#include <QDialog>

#include <functional>

class QAction;
class QPushButton;

namespace vexo {

inline constexpr auto engineTitle = "Device dependent driver for fiscal devices in Romania";

class Tfm_MainForm : public QDialog {
public:
    /// `exit` ends the engine; the user is asked first when `hasObjects` says that clients still use it.
    Tfm_MainForm(std::function<bool()> hasObjects, std::function<void()> exit);

    void setVisible(bool visible) override;

private:
    void addContents();
    void addTrayIcon();
    void showAbout();
    void showCredits();
    void confirmExit();

    std::function<bool()> hasObjects_;
    std::function<void()> exit_;
    QPushButton* credits_ = nullptr;
    QAction* close_ = nullptr;
};

} // namespace vexo
