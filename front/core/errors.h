// The front's exceptions and its error log.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace vexo::front {

/// Ends a routine that can't go on, such as one that got letters where a number belongs.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Something typed can't be used. It ends the action with an alert instead of a line in the log.
class InputError : public Error {
public:
    using Error::Error;
};

/// The error log in the given folder, named after the program.
QString errorLogFile(const QString& folder);

/// Appends the time and the text as one line. Throws `Error` when the file can't be written.
void write_ErrLog(const QString& folder, const QString& text);

/// Writes to the log in the documents folder; when that fails, the user is told.
void logError(const QString& text);

/// `Exception in method "<routine>":<message>`
QString exceptionText(const QString& routine, const QString& message);

/// Runs a routine inside an action. An exception ends it, is logged under its name and makes the result
/// false. `InputError` and a failed engine call are passed on, since the user has to hear of them.
bool logged(const QString& routine, const std::function<void()>& body);

/// Runs the body and passes an `Error` on with the prefix before its message.
void prefixed(const QString& prefix, const std::function<void()>& body);

} // namespace vexo::front
