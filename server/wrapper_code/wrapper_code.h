// Source text of a function that wraps one catalogue command, for clients to paste into their programs.
#pragma once

#include "platform/automation/enumerations.h"

#include <QString>

namespace vexo {

class TCommandsItem;

/// `name` is the one by which the wrapper calls the command. Empty for an unknown language and for a command
/// without outputs.
QString wrapperCode(const TCommandsItem& command, const QString& name, automation::TCodeType language);

} // namespace vexo
