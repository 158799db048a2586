// Taking the text of a script row or a queued command apart.
#pragma once

#include "platform/text.h"

#include <optional>

namespace vexo {

/// Takes the text before the first separator, and the separator, off the front. Nothing, and `text` as it
/// was, when there is no separator.
std::optional<QStringView> takeUntil(QStringView& text, QChar separator);

/// Nothing for a text that is no whole number from 0 to 65535.
std::optional<quint16> parseCommandNumber(QStringView text);

/// Trims the text, then expands its bracket symbols and the escapes "\t", "\n" and "\r". Nothing when a
/// bracket is never closed. Unlike the utility component's expansion it knows no printer sequences.
std::optional<QString> replace_SpecialSymbols(QStringView text);

} // namespace vexo
