// The exported commands of the active model's catalogue, filled, run and read by name. The values live in
// the catalogue, so they last until the next connection activates a model.
#pragma once

#include "device/catalogue/parameter.h"

namespace vexo {

class Events;
class TCommandsItem;
class TFiscalDevice;

/// Results are codes, `err::commandNotFound` among them. Only `execute` and a failed search by the device
/// engine change the last error.
class NamedCommands {
public:
    NamedCommands(TFiscalDevice& device, Events& events);

    /// The first command with this as one of its three names; null when there is none or it is not exported.
    TCommandsItem* find(const QString& command) const;

    /// One name a line: the long one for 0, the middle one for 1, the short one for 2. Fires progress events.
    QString list(int nameKind) const;

    int setInput(const QString& command, int index, const QString& value) const;
    int setInput(const QString& command, const QString& name, const QString& value) const;

    /// Does not check the connection, and fires no OnError.
    int execute(const QString& command) const;

    /// `value` is empty after a failure.
    int output(const QString& command, int index, QString& value) const;
    int output(const QString& command, const QString& name, QString& value) const;

    /// `count` is -1 for an unknown command. Having no inputs is no failure; having no outputs is.
    int countParameters(const QString& command, TParamCase side, int& count) const;
    int listParameters(const QString& command, TParamCase side, QString& names) const;

private:
    TFiscalDevice& device_;
    Events& events_;
};

} // namespace vexo
