#include "front/pages/date_time_page.h"

#include "front/core/errors.h"
#include "front/link/device_dates.h"
#include "front/pages/device_profile_group.h"
#include "front/widgets/controls.h"

namespace vexo::front {

DateTimePage::DateTimePage(const PageContext& context) : Page(context, "tsDateTime", "Date and time") {
    auto* clock = add(new Group("grpbDateTime"));
    dtpDate_ = clock->add("Date:", makeDatePicker("dtpDate"));
    dtpTime_ = clock->add("Time:", makeTimePicker("dtpTime"));
    for (const QDateTimeEdit* picker : {dtpDate_, dtpTime_})
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this] { momentKnown_ = true; });
    clock->add(row({
        actionButton("bbtnGetDatePC", "Read date and time from PC",
                     [this] { showMoment(QDateTime::currentDateTime()); }),
        actionButton("bbtnGetDateECR", "Read date and time from device", [this] { refresh(); }),
    }));
    add(row({actionButton("bbtnSetDateECR", "Set date and time", [this] { setDateTime(); })}));
    grpbProfile_ = add(new DeviceProfileGroup(link));
}

void DateTimePage::refresh() {
    logged("readDateTime", [this] { readDateTime(); });
}

void DateTimePage::connectionChanged(bool) {
    showMoment(QDateTime::currentDateTime());
    momentKnown_ = false;
}

void DateTimePage::readDateTime() {
    const Answer clock = link.execute(Command::ReadDateTime);
    if (clock)
        showMoment(toMoment(clock.value()));
    grpbProfile_->read_DeviceProfile();
    // Reading the profile has cleared the status bar, and the pickers must not pass for the device's time.
    if (!clock)
        link.showFailure(clock.message);
}

void DateTimePage::setDateTime() {
    if (!momentKnown_)
        throw InputError("Nothing was sent: the date and time were neither read nor entered.");
    if (link.execute(Command::SetDateTime, {deviceMoment(calculate_DateTime(dtpDate_, dtpTime_))}))
        showInfo(errMsg.msg_DataSavedTodevice);
}

void DateTimePage::showMoment(const QDateTime& moment) {
    dtpDate_->setDate(moment.date());
    dtpTime_->setTime(moment.time());
    momentKnown_ = true;
}

} // namespace vexo::front
