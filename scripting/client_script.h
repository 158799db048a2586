// A script as a client wrote it: made ready for the interpreter, and made fit for a log.
#pragma once

#include <QString>

namespace vexo {

/// Expands each line the way a single command's data is expanded, ends the data of a command row with a
/// TAB, and spells TAB, LF and CR as bracket symbols so that they survive trimming and the split into rows.
QString rewriteClientScript(const QString& script);

/// Masks the passwords in command rows. When the script sends a variable with a command that can carry a
/// password, every value it gives to a variable is masked too, since any of them may end up there.
QString maskClientScript(const QString& script);

} // namespace vexo
