#include "front/widgets/flow_layout.h"

#include <QWidget>

namespace vexo::front {
namespace {

int heightAt(const QLayoutItem* item, int width) {
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

FlowLayout::FlowLayout(Width width) : width_(width) {}

FlowLayout::~FlowLayout() {
    qDeleteAll(items_);
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

void FlowLayout::addLayout(QLayout* layout) {
    addChildLayout(layout);
    addItem(layout);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    int width = 0;
    for (const QLayoutItem* item : items_)
        width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
    const QMargins margins = contentsMargins();
    width += margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect room = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(spacing(), 0);
    QList<QLayoutItem*> visible;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            visible.append(item);

    int top = room.top();
    for (qsizetype first = 0; first < visible.size();) {
        // As many as fit, and at least one.
        qsizetype end = first;
        int used = 0;
        while (end < visible.size()) {
            const int wanted = visible[end]->sizeHint().width() + (end > first ? gap : 0);
            if (end > first && used + wanted > room.width())
                break;
            used += wanted;
            ++end;
        }
        const int count = static_cast<int>(end - first);
        const int spare = width_ == Width::Share ? std::max(room.width() - used, 0) : 0;
        QList<int> widths;
        int lineHeight = 0;
        for (qsizetype index = first; index < end; ++index) {
            const QLayoutItem* item = visible[index];
            const int share = spare / count + (index == end - 1 ? spare % count : 0);
            const int width = std::min(item->sizeHint().width() + share, room.width());
            widths.append(std::max(width, item->minimumSize().width()));
            lineHeight = std::max(lineHeight, heightAt(item, widths.last()));
        }
        if (place) {
            int left = room.left();
            for (qsizetype index = first; index < end; ++index) {
                QLayoutItem* item = visible[index];
                const int width = widths[index - first];
                const int height = width_ == Width::Share ? lineHeight : heightAt(item, width);
                item->setGeometry(QRect(left, top, width, height));
                left += width + gap;
            }
        }
        top += lineHeight + gap;
        first = end;
    }
    const QMargins margins = contentsMargins();
    return top - (visible.isEmpty() ? 0 : gap) - room.top() + margins.top() + margins.bottom();
}

} // namespace vexo::front
