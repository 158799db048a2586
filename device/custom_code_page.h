// The letter mapping for devices whose font holds Mkhedruli glyphs at the Cyrillic places of code page 1251.
#pragma once

#include <QString>

namespace vexo {

inline constexpr int mkhedruliCodePageCode = 16;

/// Both leave the text as it is for any code but `mkhedruliCodePageCode`.
QString convert_ToCustomCodePage(QString text, int code);
QString convert_FromCustomCodePage(QString text, int code);

} // namespace vexo
