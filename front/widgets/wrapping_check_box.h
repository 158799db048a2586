// A check box whose caption goes on over further lines where its column is narrower than the caption, so
// that a long caption makes the box taller, not its page wider.
#pragma once

#include <QCheckBox>

namespace vexo::front {

class WrappingCheckBox : public QCheckBox {
public:
    explicit WrappingCheckBox(const QString& caption = {});

    int heightForWidth(int width) const override;

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int textLeft = 20;
    static constexpr int textFlags = int{Qt::AlignVCenter} | Qt::TextWordWrap;
};

} // namespace vexo::front
