#include "tests/simulator/state/device_state.h"

namespace vexo::sim {

DeviceState::DeviceState(const Model& posedAs) : model(posedAs), parameters(posedAs) {
    headerBuffer = parameters.find("Header")->values;
    headerRecords += {.lines = headerBuffer, .time = QDateTime({2024, 1, 15}, {9, 0})};
}

QDateTime DeviceState::now() const {
    if (clock)
        return *clock;
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}

int DeviceState::currentZNumber() const {
    return int(parameters.number("nZreport")) + 1;
}

StatusBytes DeviceState::statusBytes() const {
    StatusBytes bytes;
    bytes.fill(0x80);
    const auto put = [&bytes](StatusBit which, bool on) { bytes[which.byte] |= int(on) << which.bit; };
    put(status::fiscalReceiptOpen, receipt && receipt->isFiscal());
    put(status::nonFiscalReceiptOpen, receipt && !receipt->isFiscal());
    put(status::taxNumberSet, !parameters.text(QStringLiteral("TAXnumber")).isEmpty());
    put(status::serialNumberSet, !parameters.text(QStringLiteral("IDnumber")).isEmpty());
    put(status::memoryFormatted, true);
    put(status::fiscalized, parameters.number(QStringLiteral("Fiscalized")) == 1);
    put(status::vatRatesSet, true);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (bytes[i] | forcedOn_[i]) & ~forcedOff_[i];
    return bytes;
}

bool DeviceState::isSet(StatusBit which) const {
    return (statusBytes().at(which.byte) >> which.bit & 1) != 0;
}

void DeviceState::force(StatusBit which, std::optional<bool> value) {
    const int mask = 1 << which.bit;
    forcedOn_.at(which.byte) &= ~mask;
    forcedOff_.at(which.byte) &= ~mask;
    if (value)
        (*value ? forcedOn_ : forcedOff_)[which.byte] |= mask;
}

void DeviceState::print(const QString& line) {
    paper += line;
    if (receipt)
        receipt->lines += line;
}

Document& DeviceState::addDocument(DocumentType type, const QStringList& lines) {
    Document document{.type = type, .zNumber = currentZNumber(), .time = now(), .lines = lines};
    parameters.increment("nBon");
    if (type == DocumentType::Fiscal || type == DocumentType::Invoice) {
        parameters.increment("nFBon");
        document.receiptNumber = int(parameters.increment("nFBonDailyCount"));
    } else if (type == DocumentType::ZReport) {
        parameters.increment("nZreport");
        parameters.set("nFBonDailyCount", "0");
    }
    return journal.add(std::move(document));
}

void DeviceState::makeFactoryNew() {
    for (const char* name : {"IDnumber", "FMnumber", "TAXnumber"})
        parameters.set(name, {});
    parameters.set("Fiscalized", "0");
}

} // namespace vexo::sim
