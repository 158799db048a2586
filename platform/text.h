// Text operations whose Qt counterparts draw the line elsewhere.
#pragma once

#include <QString>

namespace vexo {

/// Without the blanks and control characters at both ends. Unlike `QString::trimmed` it takes every control
/// character and leaves a non-breaking space.
QString trimBlanks(QStringView text);

// The same as views into the text, and for one end only.
QStringView withoutLeadingBlanks(QStringView text);
QStringView withoutTrailingBlanks(QStringView text);
QStringView withoutBlanks(QStringView text);

} // namespace vexo
