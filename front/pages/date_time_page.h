// "Date and time": shows and sets the device's clock, and shows its profile.
#pragma once

#include "front/pages/page.h"

class QDateTimeEdit;

namespace vexo::front {

class DeviceProfileGroup;

class DateTimePage : public Page {
public:
    explicit DateTimePage(const PageContext& context);

    void refresh() override;
    void connectionChanged(bool connected) override;

private:
    void readDateTime();
    void setDateTime();
    void showMoment(const QDateTime& moment);

    QDateTimeEdit* dtpDate_;
    QDateTimeEdit* dtpTime_;
    DeviceProfileGroup* grpbProfile_;
    /// The pickers were read or edited since the connection began.
    bool momentKnown_ = false;
};

} // namespace vexo::front
