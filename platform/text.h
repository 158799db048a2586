// Text operations whose Qt counterparts draw the line elsewhere.
#pragma once

#include <QString>

namespace vexo {

/// Without the blanks and control characters at both ends. Unlike `QString::trimmed` it takes every control
/// character and leaves a non-breaking space.
QString trimBlanks(QStringView text);

} // namespace vexo
