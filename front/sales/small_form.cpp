#include "front/sales/small_form.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vexo::front {
namespace {

constexpr const char* look = R"(
QDialog { background: #ffffff; border: 1px solid #1f5fa8; }
QLineEdit, QComboBox, QCheckBox, QRadioButton, QPushButton { font: 19px "Calibri Light"; }
)";

QPushButton* makeButton(const QString& name, const QString& symbol, const QString& meaning) {
    auto* button = new QPushButton(symbol);
    button->setObjectName(name);
    button->setToolTip(meaning);
    button->setAccessibleName(meaning);
    button->setAutoDefault(false);
    return button;
}

} // namespace

Place Place::leftOf(const QWidget* button) {
    return {.point = button->parentWidget()->mapToGlobal(QPoint(0, button->y())), .endsHere = true};
}

SmallForm::SmallForm(const QString& name, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(name);
    setStyleSheet(look);
}

void SmallForm::arrange(std::initializer_list<QWidget*> inputs, const QString& okName,
                        const QString& cancelName) {
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(6, 6, 6, 6);
    for (QWidget* input : inputs) {
        input->setMaximumWidth(QWIDGETSIZE_MAX);
        body->addWidget(input);
    }
    firstInput_ = *inputs.begin();

    auto* buttons = new QHBoxLayout;
    body->addLayout(buttons);
    QPushButton* ok = makeButton(okName, "✓", "OK");
    ok->setProperty("role", "primary");
    buttons->addWidget(ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SmallForm::accept);
    if (!cancelName.isEmpty()) {
        QPushButton* cancel = makeButton(cancelName, "✕", "Cancel");
        buttons->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, &SmallForm::reject);
    }
}

bool SmallForm::confirmedAt(const Place& place, int leastWidth) {
    ensurePolished();
    layout()->activate();
    resize(std::max(leastWidth, minimumSizeHint().width()), sizeHint().height());
    const QRect room = parentWidget()->window()->geometry();
    const int left = place.point.x() - (place.endsHere ? width() : 0);
    move(std::min(left, room.x() + room.width() - width()),
         std::min(place.point.y(), room.y() + room.height() - height()));

    firstInput_->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(firstInput_))
        edit->selectAll();
    return exec() == Accepted;
}

} // namespace vexo::front
