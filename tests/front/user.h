// Works the front's windows as a user would, finding controls by their names. What a user could not do, such
// as pressing a button that is hidden or greyed out, throws and so fails the test.
#pragma once

#include "front/core/dialogs.h"
#include "tests/support/testing.h"

#include <QWidget>

#include <functional>

namespace vexo::test {

class User : private QObject {
public:
    User();
    ~User() override;

    /// Looks in the window that is on top first, then in the other visible ones, then in what they own.
    template <typename Control = QWidget>
    Control& find(const QString& name) const {
        auto* control = dynamic_cast<Control*>(lookUp(name));
        if (!control)
            throw std::runtime_error("There is no such control: " + name.toStdString());
        return *control;
    }
    bool has(const QString& name) const { return lookUp(name) != nullptr; }

    /// Presses a button, a check box or a menu item; returns when the action that it starts has ended.
    void click(const QString& name);
    /// Replaces the text of an edit or a memo, key by key.
    void type(const QString& name, const QString& text);
    void press(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void tick(const QString& name, bool ticked = true);
    void choose(const QString& combo, const QString& item);
    void editCell(const QString& grid, int row, int column, const QString& text);

    /// Of a label, an edit, a picker, a memo or a button; of a drop-down list, its chosen item.
    QString text(const QString& name) const;
    QString cell(const QString& grid, int row, int column) const;
    int rowCount(const QString& grid) const;
    bool isTicked(const QString& name) const;
    bool isEnabled(const QString& name) const;
    bool isVisible(const QString& name) const { return find(name).isVisible(); }

    /// Every message box so far.
    QList<MessageBox> boxes;
    /// The texts of the boxes shown since the last call.
    QStringList takeMessages();
    /// Answers to the coming questions, true for Yes. When they run out the answer is No.
    QList<bool> answers;

    /// What the coming file and folder choosers return. When they run out the user cancels.
    QStringList paths;
    QList<front::FileChoice> choosers;

    /// What to do in the next window of this name that opens; it has to end with the window closed. Any
    /// other dialog that the front waits for is cancelled, and fails the test.
    void onDialog(const QString& name, std::function<void()> deed);
    /// Does the deed once, as soon as the condition holds, in the middle of whatever the front is waiting
    /// for.
    void when(std::function<bool()> condition, std::function<void()> deed);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void meetDialog(QWidget& window);
    QObject* lookUp(const QString& name) const;
    QWidget& usable(const QString& name) const;

    ScopedMessagePresenter presenter_;
    front::ScopedPathChooser chooser_;
    qsizetype messagesTaken_ = 0;
    QList<std::pair<QString, std::function<void()>>> dialogDeeds_;
};

} // namespace vexo::test
