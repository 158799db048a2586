// The base of the sales screen's input forms: borderless, modal, and put right next to what they ask about.
// Enter confirms and Esc cancels. They keep their contents from one use to the next.
#pragma once

#include <QDialog>

namespace vexo::front {

/// Where on the display a form's top edge begins or, for `leftOf`, ends.
struct Place {
    QPoint point;
    bool endsHere = false;

    /// Level with the button, beside the panel that holds it.
    static Place leftOf(const QWidget* button);
};

class SmallForm : public QDialog {
protected:
    SmallForm(const QString& name, QWidget* owner);

    /// The inputs one below the other, then the buttons. Without a name there is no Cancel button.
    void arrange(std::initializer_list<QWidget*> inputs, const QString& okName,
                 const QString& cancelName = {});
    /// Shows the form with the focus in its first input; true when it ends with OK.
    bool confirmedAt(const Place& place, int leastWidth);

private:
    QWidget* firstInput_ = nullptr;
};

} // namespace vexo::front
