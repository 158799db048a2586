#include "front/widgets/layouts.h"

#include "front/widgets/controls.h"
#include "front/widgets/flow_layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>

namespace vexo::front {
namespace {

class ControlLabel : public QLabel {
public:
    ControlLabel(const QString& caption, QWidget* control) {
        setTextFormat(Qt::PlainText);
        setText(caption);
        setBuddy(control);
        setEnabled(control->isEnabled());
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            setEnabled(buddy()->isEnabled() || !buddy()->testAttribute(Qt::WA_ForceDisabled));
        return false;
    }
};

bool isStretch(const LayoutItem& item) {
    return !item.widget && !item.layout;
}

QBoxLayout* filled(QBoxLayout* box, std::initializer_list<LayoutItem> items, int share = 0) {
    for (const LayoutItem& item : items)
        addTo(box, item, share);
    return box;
}

QLayout* flowing(FlowLayout::Width width, std::initializer_list<LayoutItem> items) {
    auto* flow = new FlowLayout(width);
    for (const LayoutItem& item : items) {
        if (item.widget)
            flow->addWidget(item.widget);
        else if (item.layout)
            flow->addLayout(item.layout);
    }
    return flow;
}

} // namespace

void addTo(QBoxLayout* box, const LayoutItem& item, int share) {
    if (item.widget)
        box->addWidget(item.widget, share);
    else if (item.layout)
        box->addLayout(item.layout, share);
    else
        box->addStretch(1);
}

QLayout* row(std::initializer_list<LayoutItem> items) {
    QBoxLayout* box = filled(new QHBoxLayout, items);
    if (std::none_of(items.begin(), items.end(), isStretch))
        box->addStretch(1);
    return box;
}

QLayout* columns(std::initializer_list<LayoutItem> items) {
    return filled(new QHBoxLayout, items, 1);
}

QLayout* stack(std::initializer_list<LayoutItem> items) {
    return filled(new QVBoxLayout, items);
}

QLayout* wrappingColumns(std::initializer_list<LayoutItem> items) {
    return flowing(FlowLayout::Width::Share, items);
}

QLayout* wrappingRow(std::initializer_list<LayoutItem> items) {
    return flowing(FlowLayout::Width::Own, items);
}

Group::Group(const QString& name, const QString& title) : QGroupBox(title), form_(new QFormLayout(this)) {
    setObjectName(name);
    setProperty("titled", !title.isEmpty());
    form_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form_->setHorizontalSpacing(12);
}

void Group::addRow(const QString& caption, std::initializer_list<QWidget*> controls,
                   const QString& labelName) {
    QWidget* first = *controls.begin();
    auto* label = new ControlLabel(caption, first);
    if (!labelName.isEmpty())
        label->setObjectName(labelName);
    else if (!qobject_cast<QLineEdit*>(first))
        label->setObjectName("lb_" + first->objectName());

    if (controls.size() == 1) {
        form_->addRow(label, first);
        return;
    }
    auto* box = new QHBoxLayout;
    box->setSpacing(form_->horizontalSpacing() / 2);
    for (QWidget* control : controls)
        box->addWidget(control);
    box->addStretch();
    form_->addRow(label, box);
}

void Group::evenOutFields() {
    for (QWidget* field : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field)) {
            field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            field->setMaximumWidth(field->fontMetrics().horizontalAdvance('0') * mediumEditWidth);
        }
}

void Group::addSpanning(const LayoutItem& item) {
    if (item.widget) {
        form_->addRow(item.widget);
        return;
    }
    // A form has no one spacing for its rows to inherit.
    if (item.layout->spacing() < 0)
        item.layout->setSpacing(form_->horizontalSpacing() / 2);
    form_->addRow(item.layout);
}

} // namespace vexo::front
