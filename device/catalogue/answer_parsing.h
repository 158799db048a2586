// The ways in which an answer is dealt out to a command's output parameters.
#pragma once

#include "device/catalogue/command.h"

#include <QStringList>

namespace vexo {

/// Fills the outputs from the answer, or from `fields`, the answer split at the outputs' delimiters; the
/// ways that cut the answer themselves replace or empty `fields`. Returns an error code.
int parseAnswer(TParsingCaseType parsingCase, const QString& answer, QStringList& fields,
                TIOParameters& outputs);

} // namespace vexo
