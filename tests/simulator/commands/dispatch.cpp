#include "tests/simulator/commands/dispatch.h"

#include "tests/simulator/commands/command.h"

namespace vexo::sim {
namespace {

constexpr int identityCommand = 90;

std::multimap<int, Command> collectCommands() {
    std::multimap<int, Command> table;
    for (const auto family :
         {articleCommands, configurationCommands, dailyInfoCommands, deviceInfoCommands, exchangeCommands,
          fiscalMemoryCommands, journalCommands, paymentCommands, peripheralCommands, receiptCommands,
          reportCommands, saleCommands, serviceCommands, taxFileCommands, uploadCommands}) {
        for (const Command& command : family())
            table.emplace(command.number, command);
    }
    return table;
}

const Command& commandFor(int number, const Model& model) {
    static const std::multimap<int, Command> table = collectCommands();
    const KnownTo own =
        model.kind == ModelKind::ExchangePrinter ? KnownTo::ExchangePrinters : KnownTo::SellingModels;
    for (auto [entry, end] = table.equal_range(number); entry != end; ++entry) {
        if (entry->second.knownTo == KnownTo::All || entry->second.knownTo == own)
            return entry->second;
    }
    throw Refusal{refusal::invalidCommand};
}

QString answerText(DeviceState& device, const Request& request, FrameFormat format) {
    const bool type1 = format == FrameFormat::Type1;
    if (request.command == identityCommand && (type1 ? request.text != "#" : !request.text.contains('\t')))
        return plainIdentity(device);

    const Reply reply =
        commandFor(request.command, device.model).run(device, Fields(request.text, type1 ? ',' : '\t'));
    if (type1)
        return reply.join(',');
    QString text = QStringLiteral("0\t");
    for (const QString& field : reply)
        text.append(field).append('\t');
    return text;
}

StatusBytes withErrorBits(StatusBytes bytes, int code) {
    StatusBit cause = status::notPermitted;
    if (code == refusal::invalidCommand)
        cause = status::invalidCommand;
    else if (code <= refusal::badSyntax(0))
        cause = status::syntaxError;
    for (const StatusBit which : {cause, status::generalError})
        bytes[which.byte] |= 1 << which.bit;
    return bytes;
}

} // namespace

Outcome dispatch(DeviceState& device, const Request& request, FrameFormat format, const Handler& handler) {
    try {
        const std::optional<QString> own = handler ? handler(request, device) : std::nullopt;
        return {own ? *own : answerText(device, request, format), device.statusBytes()};
    } catch (const Refusal& refusal) {
        if (format == FrameFormat::Type1)
            return {{}, withErrorBits(device.statusBytes(), refusal.code)};
        return {numberText(refusal.code) + '\t', device.statusBytes()};
    }
}

} // namespace vexo::sim
