// The error catalogue: the message of an error code in one of five languages.
#pragma once

#include <QString>

namespace vexo {

enum class TErrorLanguages { Bulgarian, English, Russian, Romanian, Poland };

/// A code outside every table, or in a table that lacks the language, gives a general text that ends with
/// the code in brackets. A code for which its table has no row gives an empty text.
QString get_ErrorTextByCode(int code, TErrorLanguages language);

/// The number (1 to 51) of the table whose interval holds the code; 0 when there is none.
int get_ErrorTableIndex(int code);

/// `get_ErrorTableIndex` over the software's tables only (codes -100000 to -1).
int get_SFErrorTableIndex(int code);

/// `get_ErrorTableIndex` over the fiscal device's tables only (codes -200000 to -100001).
int get_FDErrorTableIndex(int code);

} // namespace vexo
