// Device commands given by number and data text.
#pragma once

#include <QStringList>

#include <optional>

namespace vexo {

class Events;
class Tdm;
struct ObjectState;

/// The fields that the device gets of a command that the engine builds of values, some of them a client's,
/// each followed by TAB, once `Commands::execute` has expanded their special symbols. Nothing when a value
/// would then hold a control character or reach into the next one, and so add a field or break the line.
std::optional<QStringList> expandedFields(const QStringList& values);

class Commands {
public:
    Commands(Tdm& dm, const ObjectState& state, Events& events);

    /// Expands the input's special symbols, ends it with a TAB and sends it to the connected device. The
    /// result is also the last error, and 0 only when the device executed the command. A failure fires
    /// OnError under `sendOnError`, unless the object is not connected. While another command is in flight
    /// the result is `err::busy`, and nothing is sent, stored or fired.
    int execute(int command, const QString& input, QString& output);

    /// The bare exchange, with the input as it is and without checks or OnError. Gives and stores the code of
    /// the failure, or the one in the answer's first field.
    int send_Command(quint16 command, const QString& input, QString& output);

private:
    int checkAndSend(int command, const QString& input, QString& output);

    Tdm& dm_;
    const ObjectState& state_;
    Events& events_;
};

} // namespace vexo
