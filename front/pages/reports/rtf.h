// Writes lines of text as a rich-text document.
#pragma once

#include <QStringList>

namespace vexo::front {

/// One paragraph for each line, in a font of fixed pitch and in code page 1250.
QByteArray toRtf(const QStringList& lines);

} // namespace vexo::front
