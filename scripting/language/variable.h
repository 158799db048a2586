// A script variable: a type, and a value that is kept as text and read anew, with the formats then in
// force, whenever it is used.
#pragma once

#include "scripting/language/row_forms.h"

#include <QString>

#include <optional>

namespace vexo {

enum class TValueTypes { vt_Byte, vt_Word, vt_Int, vt_Real, vt_String, vt_DateTime, vt_Boolean };

struct TMyVar {
    TValueTypes ValueType = TValueTypes::vt_String;
    QString CurrentValue;
};

/// The type for a word such as "integer", in any letter case.
std::optional<TValueTypes> valueTypeNamed(QStringView word);

bool isWholeNumberType(TValueTypes type);

/// Whether a variable of a whole-number type can hold the number.
bool isInRange(qint64 number, TValueTypes type);

/// Whether the text reads as a value of the type. Bytes and words pass with any whole number.
bool check_ValueForType(QStringView text, TValueTypes type);

/// Nothing when the types differ or a value doesn't read as its type. Strings are ordered by length.
std::optional<bool> compareVariables(const TMyVar& left, TIdentType comparison, const TMyVar& right);

} // namespace vexo
