// Receiving a logo, stamp, certificate or profile, and naming and printing stamps.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

constexpr int longestStampName = 12;

QString sumText(const Uploads::Transfer& transfer) {
    return QString::number(transfer.sum, 16).toUpper();
}

Reply receivePart(Uploads::Transfer& transfer, const QString& encoded) {
    const auto part =
        QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    require(part && !part.decoded.isEmpty(), refusal::badSyntax(0));
    transfer.data += part.decoded;
    for (const char byte : part.decoded)
        transfer.sum += quint8(byte);
    return {sumText(transfer)};
}

/// "START", the parts, "STOPP" and "UPDATE", in that order.
template <int command, QByteArray Uploads::*destination>
Reply upload(DeviceState& device, const Fields& in) {
    std::optional<Uploads::Transfer>& transfer = device.uploads.transfer;
    const QString step = in.text(0);
    if (step == "START") {
        transfer = Uploads::Transfer{.command = command};
        return {};
    }
    if (!transfer || transfer->command != command || transfer->closed != (step == "UPDATE"))
        throw Refusal{refusal::notPermitted};
    if (step == "STOPP") {
        transfer->closed = true;
        return {sumText(*transfer)};
    }
    if (step != "UPDATE")
        return receivePart(*transfer, step);
    device.uploads.*destination = transfer->data;
    transfer.reset();
    return {};
}

Reply useStamp(DeviceState& device, const Fields& in) {
    const bool stores = in.integer(0, 0, 1) == 1;
    const QString name = in.requiredText(1);
    require(name.size() <= longestStampName, refusal::badValue(1));
    require(stores ? !device.uploads.stamp.isEmpty() : device.uploads.stamps.contains(name),
            refusal::notFound);
    if (stores)
        device.uploads.stamps[name] = device.uploads.stamp;
    else
        device.print(centred('[' + name + ']'));
    return {};
}

template <int command, QByteArray Uploads::*destination>
constexpr Command uploadCommand{command, upload<command, destination>};

} // namespace

Commands uploadCommands() {
    return {
        {127, useStamp},
        uploadCommand<202, &Uploads::logo>,
        uploadCommand<203, &Uploads::stamp>,
        uploadCommand<204, &Uploads::certificate>,
        uploadCommand<205, &Uploads::profile>,
    };
}

} // namespace vexo::sim
