// What the device tells about itself.
#include "platform/code_page.h"
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

const QString firmwareDate = "15Jan24";
const QString firmwareTime = "0900";
const QString firmwareChecksum = "A1B2";
const QString switches = "00000000";

Reply confirmConnection(DeviceState&, const Fields&) {
    return {};
}

Reply readStatus(DeviceState& device, const Fields&) {
    const StatusBytes bytes = device.statusBytes();
    return {decodeText(bytes)};
}

Reply readIdentity(DeviceState& device, const Fields& in) {
    const QString serialNumber = device.parameters.text("IDnumber");
    if (in.text(0) == "#") {
        const QString deviceType = device.model.kind == ModelKind::CashRegister ? "1" : "2";
        return {deviceType, "ROU",  device.model.name, "00",   "1.00",
                "1.01",     "1.02", serialNumber,      "1.03", "1.04"};
    }
    return {device.model.name, device.firmwareRevision,
            firmwareDate,      firmwareTime,
            firmwareChecksum,  switches,
            serialNumber,      device.parameters.text("FMnumber")};
}

Reply printDiagnostics(DeviceState& device, const Fields&) {
    requireNoReceipt(device);
    issueDocument(device, DocumentType::NonFiscal, "DIAGNOSTIC",
                  {columns(device.model.name, device.firmwareRevision)});
    return {};
}

Reply readTaxNumber(DeviceState& device, const Fields&) {
    return {device.parameters.text("TAXnumber")};
}

Reply describeError(DeviceState&, const Fields& in) {
    const QString code = numberText(in.integer(0, INT_MIN, INT_MAX));
    return {code, "EROARE " + code};
}

Reply lastReceiptAndReport(DeviceState& device) {
    const std::vector<Document>& documents = device.journal.documents();
    const auto receipt = std::find_if(documents.rbegin(), documents.rend(),
                                      [](const Document& document) { return document.receiptNumber > 0; });
    require(receipt != documents.rend(), refusal::noJournalRecords);
    const Document* report = device.journal.zReport(receipt->zNumber);
    return {numberText(receipt->receiptNumber), dateTimeText(receipt->time), numberText(receipt->zNumber),
            dateTimeText(report ? report->time : device.now())};
}

Reply readDeviceData(DeviceState& device, const Fields& in) {
    if (in.text(0) == "3")
        return lastReceiptAndReport(device);
    require(in.text(0) == "1", refusal::badValue(0));
    const Parameters& values = device.parameters;
    return {values.text("IDnumber"), values.text("FMnumber"), values.text("Header", 0),
            values.text("Header", 1), values.text("TAXnumber")};
}

} // namespace

QString plainIdentity(const DeviceState& device) {
    return QString("%1,%2 %3 %4,%5,%6,%7,%8")
        .arg(device.model.name, device.firmwareRevision, firmwareDate, firmwareTime, firmwareChecksum,
             switches, device.parameters.text("IDnumber"), device.parameters.text("FMnumber"));
}

Commands deviceInfoCommands() {
    return {
        {45, confirmConnection}, {71, printDiagnostics}, {74, readStatus},      {90, readIdentity},
        {99, readTaxNumber},     {100, describeError},   {123, readDeviceData},
    };
}

} // namespace vexo::sim
