// The customer display, the paper feed and cutter, barcodes, the drawer and the buzzer.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

Reply clearDisplay(DeviceState& device, const Fields&) {
    device.display = {};
    return {};
}

template <int line>
Reply showOnDisplay(DeviceState& device, const Fields& in) {
    device.display[line] = in.text(0);
    return {};
}

Reply feedPaper(DeviceState& device, const Fields& in) {
    device.paper += QStringList(in.integer(0, 1, 99, 1), QString());
    return {};
}

Reply printBarcode(DeviceState& device, const Fields& in) {
    require(device.receipt.has_value(), refusal::receiptIsClosed);
    in.integer(0, 1, 5);
    device.print(centred("||| " + in.requiredText(1) + " |||"));
    return {};
}

Reply printSeparatingLine(DeviceState& device, const Fields& in) {
    device.print(separatingLine(QString("-.=").at(in.integer(0, 1, 3) - 1)));
    return {};
}

Reply leaveNoTrace(DeviceState&, const Fields&) {
    return {};
}

constexpr auto cutPaper = leaveNoTrace;
constexpr auto beep = leaveNoTrace;
constexpr auto openDrawer = leaveNoTrace;

} // namespace

Commands peripheralCommands() {
    return {
        {33, clearDisplay}, {35, showOnDisplay<1>},    {44, feedPaper},
        {46, cutPaper},     {47, showOnDisplay<0>},    {80, beep},
        {84, printBarcode}, {92, printSeparatingLine}, {106, openDrawer},
    };
}

} // namespace vexo::sim
