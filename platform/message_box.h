// Message boxes for code that can't link Widgets. The two programs install a presenter and tests replace
// it; without one the text goes to standard error.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace vexo {

struct MessageBox {
    enum class Icon { None, Information, Warning, Question };
    enum class Buttons { Ok, YesNoDefaultYes, YesNoDefaultNo };
    /// `Nobody` when there is no display to ask on. It must never be taken for a yes.
    enum class Answer { Nobody = 0, Ok = 1, Yes = 6, No = 7 };

    QString text;
    QString caption; ///< empty for the program's own
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QObject* owner = nullptr; ///< the window the box belongs to; null for the active one
};

using MessagePresenter = std::function<MessageBox::Answer(const MessageBox&)>;

/// Returns when the user has answered.
MessageBox::Answer showMessageBox(const MessageBox& box);

/// Presents all message boxes for as long as it lives.
class ScopedMessagePresenter {
public:
    explicit ScopedMessagePresenter(MessagePresenter presenter);
    ~ScopedMessagePresenter();
    Q_DISABLE_COPY_MOVE(ScopedMessagePresenter)

private:
    MessagePresenter previous_;
};

} // namespace vexo
