#include "front/pages/status_page.h"

#include "front/widgets/controls.h"

#include <QFormLayout>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vexo::front {
namespace {

/// Shows a state that the user can't change, and wraps a long text.
class StatusBox : public QCheckBox {
public:
    StatusBox() {
        setFocusPolicy(Qt::NoFocus);
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    int heightForWidth(int width) const override {
        const QRect room(0, 0, width - textLeft, 0);
        return std::max(sizeHint().height(),
                        fontMetrics().boundingRect(room, textFlags, text()).height() + 4);
    }

protected:
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton indicator;
        initStyleOption(&indicator);
        indicator.text.clear();
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_CheckBox, indicator);
        painter.drawText(rect().adjusted(textLeft, 0, 0, 0), textFlags, text());
    }

private:
    static constexpr int textLeft = 20;
    static constexpr int textFlags = int{Qt::AlignVCenter} | Qt::TextWordWrap;
};

} // namespace

StatusPage::StatusPage(const PageContext& context) : Page(context, "tsStatus", "Device status") {
    for (int byte = 0; byte < 4; ++byte)
        add(columns({makeByteGroup(byte), makeByteGroup(byte + 4)}));
    connect(&link, &DeviceLink::statusBitsChanged, this, &StatusPage::showBits);
}

Group* StatusPage::makeByteGroup(int byte) {
    auto* group = new Group(QString("grpbStatus%1").arg(byte), QString("Status byte %1").arg(byte));
    static_cast<QFormLayout*>(group->layout())->setVerticalSpacing(0);
    for (int bit = 7; bit >= 0; --bit) {
        QCheckBox* box = group->add(new StatusBox);
        box->setObjectName(QString("chbx_S%1_%2").arg(byte).arg(bit));
        box->setText(QString("Bit %1").arg(bit));
        boxes_[StatusBit{byte, bit}.position()] = box;
    }
    return group;
}

void StatusPage::connectionChanged(bool connected) {
    if (!connected)
        return;
    const QStringList descriptions = link.statusBitDescriptions();
    for (qsizetype position = 0; position < descriptions.size(); ++position)
        boxes_[position]->setText(descriptions[position]);
}

void StatusPage::showBits(StatusBits bits) {
    for (size_t position = 0; position < bits.size(); ++position)
        boxes_[position]->setChecked(bits[position]);
}

} // namespace vexo::front
