// Device parameters, the header, the clock, VAT rates and operator passwords.
#include "tests/simulator/commands/command.h"

namespace vexo::sim {
namespace {

constexpr int maxHeaderChanges = 16;
constexpr int maxVatChanges = 30;

/// An empty value reads. Some names travel with a trailing blank.
Reply accessParameter(DeviceState& device, const Fields& in) {
    Parameter* parameter = device.parameters.find(in.text(0).trimmed());
    if (!parameter)
        throw Refusal{refusal::badValue(0)};
    const int index = in.integer(1, 0, int(parameter->values.size()) - 1, 0);
    if (!in.has(2))
        return {parameter->values.value(index)};

    require(!parameter->readOnly, refusal::notPermitted);
    if (parameter->range)
        in.decimal(2, 0, parameter->range->low, parameter->range->high);
    device.parameters.set(in.text(0).trimmed(), in.text(2), index);
    return {};
}

void storeHeader(DeviceState& device) {
    requireNoReceipt(device);
    require(device.parameters.number("nHeaderChanges") < maxHeaderChanges, refusal::forbidden);
    for (int i = 0; i < headerLineCount; ++i)
        device.parameters.set("Header", device.headerBuffer.value(i), i);
    device.parameters.increment("nHeaderChanges");
    device.headerRecords += {device.headerBuffer, device.currentZNumber() - 1, device.now()};
}

Reply accessHeader(DeviceState& device, const Fields& in) {
    const QString operation = in.text(0);
    if (operation == "I")
        return {device.parameters.text("nHeaderChanges"), numberText(maxHeaderChanges),
                numberText(headerLineCount)};
    require(operation == "W" || operation == "R", refusal::badValue(0));
    if (operation == "W" && !in.has(1)) {
        storeHeader(device);
        return {};
    }

    const int line = in.integer(1, 1, headerLineCount) - 1;
    if (operation == "R") {
        const HeaderRecord& record =
            device.headerRecords.at(in.integer(2, 1, int(device.headerRecords.size())) - 1);
        return {record.lines.value(line), numberText(record.zNumber), dateTimeText(record.time)};
    }
    if (!in.has(2))
        return {device.headerBuffer.at(line)};
    device.headerBuffer[line] = in.text(2);
    return {};
}

Reply setClock(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    device.clock = in.dateTime(0, QTime());
    return {};
}

Reply readClock(DeviceState& device, const Fields&) {
    return {dateTimeText(device.now())};
}

Reply readVatRates(DeviceState& device, const Fields&) {
    Reply reply{numberText(device.currentZNumber())};
    for (int group = 0; group < vatGroupCount; ++group)
        reply += moneyText(device.parameters.number("valVat", group));
    return reply << device.parameters.text("FmWriteDateTime");
}

Reply setVatRates(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    const bool onlyFirst = device.model.kind == ModelKind::ExchangePrinter && in.count() == 1;
    QList<qint64> rates;
    for (int group = 0; group < (onlyFirst ? 1 : 5); ++group)
        rates += in.decimal(group, 2, 0, 10'002);
    require(device.parameters.number("nVatChanges") < maxVatChanges, refusal::forbidden);
    for (int group = 0; group < rates.size(); ++group)
        device.parameters.set("valVat", numberText(rates[group]), group);
    return {numberText(maxVatChanges - device.parameters.increment("nVatChanges"))};
}

/// With two fields this is the service form, which needs no old password.
Reply setOperatorPassword(DeviceState& device, const Fields& in) {
    const int index = in.integer(0, 1, operatorCount) - 1;
    const bool byService = in.count() == 2;
    require(byService || in.text(1) == device.parameters.text("OperPasw", index), refusal::wrongPassword);
    device.parameters.set("OperPasw", in.requiredText(byService ? 1 : 2), index);
    return {};
}

} // namespace

Commands configurationCommands() {
    return {
        {43, accessHeader}, {50, readVatRates},         {61, setClock},         {62, readClock},
        {83, setVatRates},  {101, setOperatorPassword}, {255, accessParameter},
    };
}

} // namespace vexo::sim
