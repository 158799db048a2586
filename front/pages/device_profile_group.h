// The group "Device profile" of the date and time page and of the sales screen.
#pragma once

#include "front/widgets/layouts.h"

class QLabel;

namespace vexo::front {

class DeviceLink;

class DeviceProfileGroup : public Group {
public:
    explicit DeviceProfileGroup(DeviceLink& link);

    /// Ends at the first failing read, and leaves the later labels as they were.
    void read_DeviceProfile();

private:
    bool readDate(const QString& parameter, const QString& caption, QLabel* label);

    DeviceLink& link_;
    QLabel* lbProfileType_;
    QLabel* lbProfileActive_;
    QLabel* lbProfileExp_;
};

} // namespace vexo::front
