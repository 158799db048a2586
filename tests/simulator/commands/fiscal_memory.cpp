// Reports from the fiscal memory, printed or read line by line, and its other readings.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

constexpr int capacity = 2500;
constexpr int nextLineOption = 3;
const QString reportTitle = "RAPORT MEMORIE FISCALĂ";

using Selection = std::function<bool(const FiscalRecord&)>;

QStringList reportLines(const DeviceState& device, const Selection& selected, bool detailed) {
    QStringList lines;
    Tally total;
    for (const FiscalRecord& record : device.fiscalMemory) {
        if (!selected(record))
            continue;
        total.add(sumOf(record.sums));
        if (detailed)
            lines << columns("Z " + numberText(record.zNumber), dateTimeText(record.time))
                  << amountLine("  VÂNZĂRI", sumOf(record.sums)) << amountLine("  TVA", sumOf(record.vat));
    }
    require(total.count > 0, refusal::emptyFiscalMemoryRange);
    return lines << columns("RAPOARTE Z", numberText(total.count)) << amountLine("TOTAL VÂNZĂRI", total.sum);
}

/// Options 0 and 1 print the short and the detailed report; 10 and 11 open them for reading.
Reply report(DeviceState& device, const Fields& in, Selection (*selectionIn)(const Fields&)) {
    const int option = in.integer(0, 0, 11);
    if (option == nextLineOption)
        return nextLine(device.fiscalMemoryReader);
    require(option % 10 <= 1, refusal::badValue(0));
    requireNoReceipt(device);
    const QStringList body = reportLines(device, selectionIn(in), option % 10 == 1);
    if (option >= 10)
        device.fiscalMemoryReader = {documentHead(device) << centred(reportTitle) << body};
    else
        issueDocument(device, DocumentType::NonFiscal, reportTitle, body);
    return {};
}

Selection within(const Period& period) {
    return [period](const FiscalRecord& record) { return period.contains(record.time); };
}

Selection byNumbers(const Fields& in) {
    const int first = in.integer(1, 1, capacity, 1);
    const int last = in.integer(2, first, capacity, capacity);
    return [=](const FiscalRecord& record) { return record.zNumber >= first && record.zNumber <= last; };
}

Reply reportByDates(DeviceState& device, const Fields& in) {
    return report(device, in, [](const Fields& fields) { return within(fields.period(1)); });
}

Reply reportByNumbers(DeviceState& device, const Fields& in) {
    return report(device, in, byNumbers);
}

Reply periodicReport(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    issueDocument(device, DocumentType::NonFiscal, "RAPORT PERIODIC",
                  reportLines(device, within(in.period(0)), false));
    return {};
}

Reply readLastRecord(DeviceState& device, const Fields& in) {
    const bool wantsVat = in.integer(0, 0, 1, 0) == 1;
    require(!device.fiscalMemory.isEmpty(), refusal::emptyFiscalMemoryRange);
    const FiscalRecord& record = device.fiscalMemory.last();
    return Reply{numberText(record.zNumber)} << moneyFields(wantsVat ? record.vat : record.sums)
                                             << moneyText(record.invoiceSum) << dateTimeText(record.time);
}

Reply readRemainingReports(DeviceState& device, const Fields&) {
    return {numberText(capacity - device.parameters.number("nZreport"))};
}

Reply readLastRecordDate(DeviceState& device, const Fields&) {
    if (device.fiscalMemory.isEmpty())
        return {device.parameters.text("FmWriteDateTime")};
    return {dateTimeText(device.fiscalMemory.last().time)};
}

Reply testMemory(DeviceState&, const Fields& in) {
    const int freeTestRecords = 16 - in.integer(0, 0, 1);
    return {numberText(freeTestRecords)};
}

/// The memory has no byte image here, so it reads as erased.
Reply readBytes(DeviceState&, const Fields& in) {
    return {QString("FF").repeated(in.integer(2, 1, 106))};
}

} // namespace

Commands fiscalMemoryCommands() {
    return {
        {64, readLastRecord},     {68, readRemainingReports},
        {86, readLastRecordDate}, {89, testMemory},
        {94, reportByDates},      {95, reportByNumbers},
        {116, readBytes},         {129, periodicReport, KnownTo::ExchangePrinters},
    };
}

} // namespace vexo::sim
