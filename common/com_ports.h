// The list of the computer's serial ports, read anew on every call.
#pragma once

#include <QStringList>

namespace vexo {

class TComPortsUsage {
public:
    /// Replaces the list by the ports present ("COM 003", "COM 101"), sorted; true when there is one.
    static bool fill_List(QStringList& targetItems);

    /// The number in "COM 3", "COM3" or "3"; -1 when the text holds none.
    static int calculate_FromText(const QString& sourceText);
};

} // namespace vexo
