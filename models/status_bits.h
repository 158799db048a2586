// What the eight status bytes of an answer mean: which bits a model uses, which of them are errors, and
// their texts.
#pragma once

#include <array>
#include <cstdint>

class QString;

namespace vexo {

class TLowLevel;

/// One mask per status byte.
using StatusMasks = std::array<std::uint8_t, 8>;

/// The English text of a bit, or the Romanian one for language 1. A byte or bit outside 0 to 7 leaves
/// `text` as it is.
void get_SBitText(int byteIndex, int bitIndex, int language, QString& text);

/// Rewrites one byte of the status table: texts, bits in use and error levels, with every state cleared.
/// A bit that is not in use is never an error.
void init_StatusByte(TLowLevel& table, int byteIndex, const StatusMasks& bitsInUse);

} // namespace vexo
