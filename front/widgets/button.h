// A button of a page or of the sales screen. It is greyed out during every action and whenever its owner
// says that it is unavailable, and the two never get in each other's way.
#pragma once

#include "front/core/action_runner.h"

#include <QPushButton>

#include <functional>

namespace vexo::front {

class Button : public QPushButton {
public:
    /// A button that starts no action by itself; connect to `clicked`.
    Button(ActionRunner& actions, const QString& name, const QString& caption);

    /// A click runs the handler as the action "<name>Click".
    static Button* forAction(ActionRunner& actions, const QString& name, const QString& caption,
                             std::function<void()> handler, OnFailure onFailure = OnFailure::Log);

    /// A click asks the running action to stop. An action that can be stopped makes the button available;
    /// the click, or the action's end, takes that back.
    static Button* forStop(ActionRunner& actions, const QString& name, const QString& caption);

    void setAvailable(bool available);

private:
    using QPushButton::setDisabled;
    using QPushButton::setEnabled;

    void updateEnabled();

    ActionRunner& actions_;
    bool available_ = true;
    bool stops_ = false;
};

} // namespace vexo::front
