#include "front/widgets/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vexo::front {

WrappingCheckBox::WrappingCheckBox(const QString& caption) : QCheckBox(caption) {
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::heightForWidth(int width) const {
    const QRect room(0, 0, width - textLeft, 0);
    return std::max(sizeHint().height(), fontMetrics().boundingRect(room, textFlags, text()).height() + 2);
}

bool WrappingCheckBox::hitButton(const QPoint& position) const {
    // The style would take only the first line of the caption.
    return rect().contains(position);
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton indicator;
    initStyleOption(&indicator);
    indicator.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_CheckBox, indicator);
    painter.drawText(rect().adjusted(textLeft, 0, 0, 0), textFlags, text());
}

} // namespace vexo::front
