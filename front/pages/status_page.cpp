#include "front/pages/status_page.h"

#include "front/widgets/controls.h"

#include <QFormLayout>

namespace vexo::front {
namespace {

/// Shows a state; the user can't change it, and a long text gives way instead of widening the page.
class StatusBox : public QCheckBox {
public:
    StatusBox() {
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void nextCheckState() override {}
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
    for (qsizetype position = 0; position < descriptions.size(); ++position) {
        boxes_[position]->setText(QString(descriptions[position]).replace("&", "&&"));
        boxes_[position]->setToolTip(descriptions[position].toHtmlEscaped());
    }
}

void StatusPage::showBits(StatusBits bits) {
    for (size_t position = 0; position < bits.size(); ++position)
        boxes_[position]->setChecked(bits[position]);
}

} // namespace vexo::front
