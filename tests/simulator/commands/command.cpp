#include "tests/simulator/commands/command.h"

namespace vexo::sim {

Receipt& currentFiscalReceipt(DeviceState& device) {
    if (!device.receipt)
        throw Refusal{refusal::receiptIsClosed};
    require(device.receipt->isFiscal(), refusal::nonFiscalReceiptIsOpen);
    return *device.receipt;
}

Receipt& receiptTakingSales(DeviceState& device) {
    Receipt& receipt = currentFiscalReceipt(device);
    require(!receipt.paymentBegun, refusal::paymentBegun);
    return receipt;
}

void enter(Receipt& receipt, const Sale& sale) {
    require(receipt.total() + sale.total <= largestAmount, refusal::receiptTotalOverflow);
    receipt.sales.push_back(sale);
    receipt.sums.at(sale.vatGroup - 1) += sale.total;
}

bool isPurchase(const DeviceState& device, const Receipt& receipt) {
    return device.model.kind == ModelKind::ExchangePrinter && receipt.type == DocumentType::Fiscal;
}

Reply tallyFields(std::initializer_list<Tally> tallies) {
    Reply fields;
    for (const Tally& tally : tallies)
        fields << numberText(tally.count) << moneyText(tally.sum);
    return fields;
}

Reply receiptNumbers(const DeviceState& device) {
    return {numberText(device.journal.lastNumber() + 1), numberText(device.currentZNumber()),
            numberText(device.parameters.number("nFBonDailyCount") + 1)};
}

VatSums vatIn(const DeviceState& device, const VatSums& turnover) {
    // A rate from 100 % on marks a group that carries no tax.
    VatSums vat{};
    for (int group = 0; group < vatGroupCount; ++group) {
        const qint64 rate = device.parameters.number("valVat", group);
        if (rate > 0 && rate < hundredPercent)
            vat[group] = scaled(turnover[group], rate, hundredPercent + rate);
    }
    return vat;
}

Reply nextLine(LineReader& reader) {
    require(reader.position < reader.lines.size(), refusal::noMoreData);
    return {reader.lines.at(reader.position++)};
}

} // namespace vexo::sim
