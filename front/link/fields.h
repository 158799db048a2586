// The TAB-separated fields of commands and answers, and what may be typed into one.
#pragma once

#include <QStringList>

#include <optional>

namespace vexo::front {

/// Field `index` of the text, counted from 0; empty when there is no such field.
QString get_DelimitedField(QChar delimiter, int index, const QString& text);

/// The index of the first value equal to the text, ignoring the case of A to Z; -1 when none is.
int StringToCaseSelect(const QString& text, const QStringList& values);

/// Each field followed by a TAB. Throws `InputError` when the engine's expansion of "\t" and bracketed
/// symbols would give the device other fields than these.
QString joinFields(const QStringList& fields);

/// The text as it has to be sent for its square brackets to reach the device: the engine would make "Cola 2L"
/// of "Cola [2L]" and "Beer " of "Beer [0.5]". Symbols such as "[LF]" keep their meaning.
QString keepingBrackets(const QString& text);

/// Nothing is left of the text once the engine has expanded it.
bool isSentEmpty(const QString& text);

/// Whether writing a value that the device gave would leave it as it is. An empty one would become a blank.
bool canBeWrittenBack(const QString& value);

/// What to send so that the device gets exactly this text. Nothing for one with "\t", "\n" or "\r", which the
/// engine always expands.
std::optional<QString> verbatim(const QString& text);

/// For routines that send several commands and have to refuse before the first: these throw `InputError`
/// for a text that would expand to a TAB, and for a password that the expansion would change at all.
void checkText(const QString& text);
void checkPassword(const QString& password);
/// Throws what `joinFields` would.
void checkFields(const QStringList& fields);

} // namespace vexo::front
