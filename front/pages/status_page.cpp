#include "front/pages/status_page.h"

#include "front/widgets/wrapping_check_box.h"

#include <QFormLayout>

namespace vexo::front {
namespace {

/// Shows a state that the user can't change.
class StatusBox : public WrappingCheckBox {
public:
    StatusBox() { setFocusPolicy(Qt::NoFocus); }

protected:
    void nextCheckState() override {}
};

} // namespace

StatusPage::StatusPage(const PageContext& context) : Page(context, "tsStatus", "Device status") {
    // Two rows of four bytes, so that all 64 bits fit the smallest display.
    for (int first : {0, 4})
        add(columns({makeByteGroup(first), makeByteGroup(first + 1), makeByteGroup(first + 2),
                     makeByteGroup(first + 3)}));
    connect(&link, &DeviceLink::statusBitsChanged, this, &StatusPage::showBits);
}

Group* StatusPage::makeByteGroup(int byte) {
    auto* group = new Group(QString("grpbStatus%1").arg(byte), QString("Status byte %1").arg(byte));
    // Tighter than other groups, which leaves more room for long descriptions.
    group->layout()->setContentsMargins(6, 4, 6, 4);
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
