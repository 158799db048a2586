// The outcome of one device call: the answer's fields, or the code and message of its failure.
#pragma once

#include "front/link/fields.h"

namespace vexo::front {

struct Answer {
    int code = 0;
    QString message; ///< empty on success
    QString text;    ///< field 0 is the device's own code
    /// Never sent: the connection dropped earlier in the same action, and the user has heard of that.
    bool heldBack = false;
    /// The connection had dropped, and the link has opened it again.
    bool reopened = false;

    explicit operator bool() const { return code == 0; }

    /// The device got the command and said no. After any other failure nobody knows what the device did.
    bool isRefusal() const { return code <= firstDeviceCode || code > 0; }

    QString field(int index) const { return get_DelimitedField('\t', index, text); }
    /// The first field after the code: a parameter's value, a report's line.
    QString value() const { return field(1); }

private:
    static constexpr int firstDeviceCode = -100'000;
};

} // namespace vexo::front
