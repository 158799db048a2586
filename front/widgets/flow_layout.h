// Side by side while the width allows, and on as many lines as it takes where it doesn't: what a narrow
// window or a long caption doesn't leave room for moves to the next line instead of past the window's edge.
#pragma once

#include <QLayout>

namespace vexo::front {

class FlowLayout : public QLayout {
public:
    enum class Width {
        Own,  ///< each item as wide as it wants, packed to the left, as buttons are
        Share ///< the items of a line share its whole width, as columns do
    };

    explicit FlowLayout(Width width);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    void addLayout(QLayout* layout);
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Returns the height that the items take within the width of `rect`; places them when asked to.
    int arrange(const QRect& rect, bool place) const;

    Width width_;
    QList<QLayoutItem*> items_;
};

} // namespace vexo::front
