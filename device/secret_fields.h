// Which fields of which commands hold passwords, and how they are blanked out wherever traffic is stored.
#pragma once

#include <QString>

namespace vexo {

/// Stands for every character of a secret.
inline constexpr char secretMask = '*';

/// How the fields of a command's data are told apart.
enum class FieldSeparators {
    Tabs,
    /// Text as a client or a script wrote it, where a TAB may also be spelt "\t", "[TAB]", "[\t]" and so on.
    AsWritten,
};

/// True when the command with this data has a field for a password, in the request or in the answer.
bool involvesSecret(int command, const QString& request, FieldSeparators separators = FieldSeparators::Tabs);

/// True when some data of this command, whatever it turns out to be, has a field for a password.
bool mayInvolveSecret(int command);

/// The request's data with its secret fields masked; the length and the separators stay.
QString maskRequest(int command, const QString& request, FieldSeparators separators = FieldSeparators::Tabs);

/// The answer to `request`, whose separators may be spelt either way, with its secret fields masked.
QString maskAnswer(int command, const QString& request, const QString& answer);

/// For an answer whose request is not known: masks every field that may be a secret.
QString maskAnswer(int command, const QString& answer);

} // namespace vexo
