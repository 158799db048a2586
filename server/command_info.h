// The text that tells a client everything about one catalogue command.
#pragma once

#include <QString>

namespace vexo {

class TCommandsItem;

/// Aligned "key = value" lines on the command and each of its parameters, headed by `name`.
QString describeCommand(const QString& name, const TCommandsItem& command);

} // namespace vexo
