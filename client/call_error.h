// A call that did not go through: the engine can't be reached, has died, or a member threw. The codes that
// members return are ordinary results and never become exceptions.
#pragma once

#include <QString>

#include <stdexcept>

namespace vexo::client {

class CallError : public std::runtime_error {
public:
    CallError(QString name, const QString& message)
        : std::runtime_error(message.toStdString()), name_(std::move(name)) {}

    /// The D-Bus name of the error, such as "org.vexo.Error.Failed".
    const QString& name() const { return name_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString name_;
};

} // namespace vexo::client
