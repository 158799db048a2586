#include "front/pages/device_profile_group.h"

#include "front/link/device_link.h"
#include "front/widgets/controls.h"

namespace vexo::front {
namespace {

QString profileDate(const QString& value) {
    if (value == "00-00-00")
        return "-.-.-";
    const auto part = [&value](int index) { return get_DelimitedField('-', index, value); };
    return part(0) + '.' + part(1) + ".20" + part(2);
}

} // namespace

DeviceProfileGroup::DeviceProfileGroup(DeviceLink& link)
    : Group("grpbProfile", "Device profile"), link_(link),
      lbProfileType_(add(makeLabel("lbProfileType", "Type:"))),
      lbProfileActive_(add(makeLabel("lbProfileActive", "Activated on:"))),
      lbProfileExp_(add(makeLabel("lbProfileExp", "Expires on:"))) {
    lbProfileExp_->hide();
}

void DeviceProfileGroup::read_DeviceProfile() {
    const Answer type = link_.readParameter("ProfileType");
    if (!type)
        return;
    lbProfileType_->setText("Type:  " + type.value());

    if (!readDate("Profile_startDate", "Activated on:  ", lbProfileActive_) ||
        !readDate("Profile_endDate", "Expires on:  ", lbProfileExp_))
        return;

    const Answer resetFile = link_.readParameter("isMresetFileActivated");
    if (!resetFile)
        return;
    if (const Answer typeNow = link_.readParameter("ProfileType"))
        lbProfileExp_->setVisible(resetFile.value() == "1" && typeNow.value() == "0");
}

bool DeviceProfileGroup::readDate(const QString& parameter, const QString& caption, QLabel* label) {
    const Answer date = link_.readParameter(parameter);
    if (date)
        label->setText(caption + profileDate(date.value()));
    return static_cast<bool>(date);
}

} // namespace vexo::front
