// One value that a save has for the device.
#pragma once

#include <QString>

#include <optional>

namespace vexo::front {

struct ParameterWrite {
    QString name;
    std::optional<int> index;
    /// Unset when it was neither read from this device nor edited: the device then keeps its own.
    std::optional<QString> value;
    /// Otherwise the remaining values are still written, though the save has failed.
    bool failureEndsSave = true;
};

} // namespace vexo::front
