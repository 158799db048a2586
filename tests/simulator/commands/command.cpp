#include "tests/simulator/commands/command.h"

namespace vexo::sim {

Receipt& openFiscalReceipt(DeviceState& device) {
    if (!device.receipt)
        throw Refusal{refusal::receiptIsClosed};
    require(device.receipt->isFiscal(), refusal::nonFiscalReceiptIsOpen);
    return *device.receipt;
}

Reply receiptNumbers(const DeviceState& device) {
    return {numberText(device.journal.lastNumber() + 1), numberText(device.currentZNumber()),
            numberText(device.parameters.number("nFBonDailyCount") + 1)};
}

VatSums vatIn(const DeviceState& device, const VatSums& turnover) {
    // Rates are in hundredths of a percent; from 100 % on they mark groups that carry no tax.
    constexpr qint64 whole = 10'000;
    VatSums vat{};
    for (int group = 0; group < vatGroupCount; ++group) {
        const qint64 rate = device.parameters.number("valVat", group);
        if (rate > 0 && rate < whole)
            vat[group] = scaled(turnover[group], rate, whole + rate);
    }
    return vat;
}

Reply nextLine(LineReader& reader) {
    require(reader.position < reader.lines.size(), refusal::noMoreData);
    return {reader.lines.at(reader.position++)};
}

} // namespace vexo::sim
