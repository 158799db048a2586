#include "front/widgets/button.h"

namespace vexo::front {

Button::Button(ActionRunner& actions, const QString& name, const QString& caption)
    : QPushButton(caption), actions_(actions) {
    setObjectName(name);
    setAutoDefault(false);
    connect(&actions, &ActionRunner::busyChanged, this, &Button::updateEnabled);
    updateEnabled();
}

Button* Button::forAction(ActionRunner& actions, const QString& name, const QString& caption,
                          std::function<void()> handler, OnFailure onFailure) {
    auto* button = new Button(actions, name, caption);
    connect(button, &Button::clicked, button, [&actions, name, handler = std::move(handler), onFailure] {
        actions.run(name + "Click", handler, onFailure);
    });
    return button;
}

Button* Button::forStop(ActionRunner& actions, const QString& name, const QString& caption) {
    auto* button = new Button(actions, name, caption);
    button->stops_ = true;
    button->setAvailable(false);
    ActionRunner::keepLive(button);
    const auto withdraw = [button] {
        button->clearFocus();
        button->setAvailable(false);
    };
    connect(&actions, &ActionRunner::stopRequested, button, withdraw);
    connect(&actions, &ActionRunner::finishing, button, withdraw);
    connect(button, &Button::clicked, &actions, &ActionRunner::requestStop);
    return button;
}

void Button::setAvailable(bool available) {
    available_ = available;
    updateEnabled();
}

void Button::updateEnabled() {
    setEnabled(available_ && (stops_ || !actions_.isBusy()));
}

} // namespace vexo::front
