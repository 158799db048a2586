#include "server/commands.h"

#include "device/command_numbers.h"
#include "platform/formats.h"
#include "server/data_module.h"
#include "server/events.h"
#include "server/object_state.h"

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

QString deviceInput(const QString& input) {
    QString text = TFDMisc::prepare_InputForSpecialSymbols(input);
    if (!text.isEmpty() && !text.endsWith('\t'))
        text += '\t';
    return text;
}

bool holdsControl(const QString& text) {
    return std::ranges::any_of(text,
                               [](QChar character) { return character.category() == QChar::Other_Control; });
}

int get_LogicalError(quint16 command, const QStringList& fields) {
    if (fields.isEmpty())
        return err::outputMissing;
    // The device information may open with a text in place of a code.
    return parseInteger(fields.first())
        .value_or(command == cmd::deviceInformation ? err::none : err::general);
}

} // namespace

std::optional<QStringList> expandedFields(const QStringList& values) {
    QString input;
    QString expanded;
    QStringList fields;
    for (const QString& value : values) {
        fields += TFDMisc::prepare_InputForSpecialSymbols(value);
        if (holdsControl(fields.last()))
            return std::nullopt;
        input += value + '\t';
        expanded += fields.last() + '\t';
    }
    // A bracket that one value opens and another closes makes a symbol of the TABs between them.
    return deviceInput(input) == expanded ? std::optional(fields) : std::nullopt;
}

Commands::Commands(Tdm& dm, const ObjectState& state, Events& events)
    : dm_(dm), state_(state), events_(events) {}

int Commands::execute(int command, const QString& input, QString& output) {
    if (dm_.FiscalDevice1.busy())
        return err::busy;
    const QString data = deviceInput(input);
    output.clear();
    if (!dm_.settings.Connected.toDevice)
        return dm_.storeCode(err::deviceNotConnected);
    const int code = checkAndSend(command, data, output);
    return state_.sendOnError ? events_.reportResult(code) : dm_.storeCode(code);
}

int Commands::checkAndSend(int command, const QString& input, QString& output) {
    if (!std::in_range<quint16>(command))
        return err::invalidParameter;
    if (!dm_.portIsOpen())
        return err::inputOutput;
    try {
        return send_Command(static_cast<quint16>(command), input, output);
    } catch (const std::exception&) {
        return err::general;
    }
}

int Commands::send_Command(quint16 command, const QString& input, QString& output) {
    TFiscalDevice& device = dm_.FiscalDevice1;
    if (!device.customCommand(command, input, output))
        return device.commandCode();
    return dm_.storeCode(get_LogicalError(command, device.answerFieldsList));
}

} // namespace vexo
