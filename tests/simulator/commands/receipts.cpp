// Opening, closing and cancelling receipts, and the text on them.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

Receipt& currentNonFiscalReceipt(DeviceState& device) {
    if (!device.receipt)
        throw Refusal{refusal::receiptIsClosed};
    require(!device.receipt->isFiscal(), refusal::fiscalReceiptIsOpen);
    return *device.receipt;
}

void finish(DeviceState& device, const Receipt& receipt, DocumentType type) {
    printLines(device, documentFoot(device, type));
    device.addDocument(type, receipt.lines);
    device.receipt.reset();
}

Reply openFiscal(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    const int operatorNumber = in.integer(0, 1, operatorCount);
    require(in.text(1) == device.parameters.text("OperPasw", operatorNumber - 1), refusal::wrongPassword);
    const int till = in.integer(2, 1, 99'999);
    const bool invoice = in.has(3);
    require(!invoice || in.text(3) == "I", refusal::badValue(3));
    require(!invoice || in.has(4) || device.model.kind == ModelKind::ExchangePrinter,
            refusal::buyerTaxNumberMissing);

    device.receipt = Receipt{.type = invoice ? DocumentType::Invoice : DocumentType::Fiscal,
                             .operatorNumber = operatorNumber};
    device.parameters.set("CurrClerk", numberText(operatorNumber));
    printLines(device, documentHead(device));
    device.print(columns(device.parameters.text("OperName", operatorNumber - 1), "CASA " + numberText(till)));
    static const QStringList clientLabels = {"CIF CLIENT", "TICHET IMBARCARE", "PRENUME",
                                             "NUME",       "TIP ACT",          "ACT"};
    for (int i = 0; i < clientLabels.size(); ++i) {
        if (in.has(4 + i))
            device.print(columns(clientLabels[i], in.text(4 + i)));
    }
    return receiptNumbers(device);
}

void bookSales(DeviceState& device, const Receipt& receipt) {
    Day& day = device.day;
    for (const Sale& sale : receipt.sales) {
        (isPurchase(device, receipt) ? day.purchases : day.sales).push_back(sale);
        if (sale.adjustment != 0)
            (sale.adjustment > 0 ? day.surcharges : day.saleDiscounts).add(qAbs(sale.adjustment));
        if (const auto article = device.articles.find(sale.plu); article != device.articles.end()) {
            article->second.sold += sale.quantity;
            article->second.stock -= sale.quantity;
            article->second.turnover += sale.total;
        }
    }
    for (const Money adjustment : receipt.subtotalAdjustments)
        (adjustment > 0 ? day.surcharges : day.subtotalDiscounts).add(qAbs(adjustment));
    for (const Money amount : receipt.voids)
        day.voids.add(amount);
}

void bookTotals(DeviceState& device, const Receipt& receipt) {
    Day& day = device.day;
    for (int group = 0; group < vatGroupCount; ++group) {
        day.sums[group] += receipt.sums[group];
        if (receipt.type == DocumentType::Invoice)
            day.invoiceSums[group] += receipt.sums[group];
    }
    for (int type = 0; type < paymentTypeCount; ++type)
        day.payments[type] += receipt.payments[type];
    const Money change = receipt.paid() - receipt.total();
    day.payments[0] -= change;
    day.local.cash += (receipt.payments[0] - change) * (isPurchase(device, receipt) ? -1 : 1);
    day.receipts.add(receipt.total());
    device.operatorTotals[receipt.operatorNumber].add(receipt.total());
}

Reply closeFiscal(DeviceState& device, const Fields&) {
    const Receipt& receipt = currentFiscalReceipt(device);
    require(receipt.paymentBegun, refusal::paymentNotBegun);
    require(receipt.paid() >= receipt.total(), refusal::paidTooLittle);

    if (receipt.paid() > receipt.total())
        device.print(amountLine("REST", receipt.paid() - receipt.total()));
    const VatSums vat = vatIn(device, receipt.sums);
    for (int group = 1; group <= vatGroupCount; ++group) {
        if (vat[group - 1] != 0)
            device.print(amountLine("TVA " + vatLetter(group), vat[group - 1]));
    }
    const Reply numbers = receiptNumbers(device);
    bookSales(device, receipt);
    bookTotals(device, receipt);
    finish(device, receipt, receipt.type);
    return numbers;
}

Reply cancelFiscal(DeviceState& device, const Fields&) {
    const Receipt& receipt = currentFiscalReceipt(device);
    require(!receipt.paymentBegun, refusal::paymentBegun);
    device.day.cancelled.add(receipt.total());
    device.print(centred("BON ANULAT"));
    finish(device, receipt, DocumentType::NonFiscal);
    return {};
}

Reply printFiscalText(DeviceState& device, const Fields& in) {
    currentFiscalReceipt(device);
    device.print(in.text(0));
    return {};
}

Reply openNonFiscal(DeviceState& device, const Fields&) {
    requireNoReceipt(device);
    device.receipt = Receipt{.type = DocumentType::NonFiscal};
    printLines(device, documentHead(device));
    return {numberText(device.journal.lastNumber() + 1)};
}

Reply printNonFiscalText(DeviceState& device, const Fields& in) {
    currentNonFiscalReceipt(device);
    device.print(in.text(0));
    return {};
}

Reply closeNonFiscal(DeviceState& device, const Fields&) {
    finish(device, currentNonFiscalReceipt(device), DocumentType::NonFiscal);
    return {numberText(device.journal.lastNumber())};
}

Reply transactionState(DeviceState& device, const Fields&) {
    const Receipt receipt = device.receipt.value_or(Receipt());
    return Reply{device.receipt ? "1" : "0"}
           << receiptNumbers(device) << numberText(qint64(receipt.sales.size())) << moneyText(receipt.total())
           << moneyText(receipt.paid());
}

Reply currentReceipt(DeviceState& device, const Fields&) {
    const Receipt receipt = device.receipt.value_or(Receipt());
    return moneyFields(receipt.sums) << (receipt.type == DocumentType::Invoice ? "1" : "0");
}

} // namespace

Commands receiptCommands() {
    return {
        {38, openNonFiscal}, {39, closeNonFiscal},   {42, printNonFiscalText},
        {48, openFiscal},    {54, printFiscalText},  {56, closeFiscal},
        {60, cancelFiscal},  {76, transactionState}, {103, currentReceipt, KnownTo::SellingModels},
    };
}

} // namespace vexo::sim
