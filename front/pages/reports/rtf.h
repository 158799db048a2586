// Writes lines of text as a rich-text document, and reads the text of one back.
#pragma once

#include <QStringList>

namespace vexo::front {

/// One paragraph for each line, in a font of fixed pitch and in code page 1250.
QByteArray toRtf(const QStringList& lines);

bool isRtf(QByteArrayView contents);
/// The text in code page 1250, each paragraph or line followed by LF. Fonts, pictures and other
/// destinations are left out, and so are the control words that only format.
QByteArray textOfRtf(QByteArrayView document);

} // namespace vexo::front
