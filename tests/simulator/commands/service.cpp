// What a service technician does: fiscalization, the serial number, modes and resets.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

enum class Operation { EnterPassword, ChangePassword, CloseJournal, FactoryReset };

Reply fiscalize(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    require(!device.isSet(status::fiscalized), refusal::forbidden);
    require(!device.parameters.text("IDnumber").isEmpty(), refusal::serialNumberMissing);
    require(in.text(0).size() == 10, refusal::badValue(0));
    const QString taxNumber = in.requiredText(1);
    const int vatRegistered = in.integer(2, 0, 1, 1);

    device.parameters.set("FMnumber", in.text(0));
    device.parameters.set("TAXnumber", taxNumber);
    device.parameters.set("UserIsVatRegistered", numberText(vatRegistered));
    device.parameters.set("Fiscalized", "1");
    device.force(status::fiscalized, std::nullopt);
    issueDocument(device, DocumentType::NonFiscal, "FISCALIZARE", {});
    return {};
}

Reply setSerialNumber(DeviceState& device, const Fields& in) {
    require(!device.isSet(status::serialNumberSet), refusal::forbidden);
    require(in.text(0).size() == 12, refusal::badValue(0));
    device.parameters.set("IDnumber", in.text(0));
    device.force(status::serialNumberSet, std::nullopt);
    return {"RO"};
}

Reply switchMode(DeviceState& device, const Fields& in) {
    device.mode = in.integer(0, 0, 3, device.mode);
    return {numberText(device.mode)};
}

Reply serviceOperation(DeviceState& device, const Fields& in) {
    const auto operation = Operation(in.integer(0, 0, int(Operation::FactoryReset)));
    if (operation == Operation::EnterPassword || operation == Operation::ChangePassword)
        require(in.text(1) == device.servicePassword, refusal::servicePasswordNeeded);
    else
        requireNoReceipt(device);

    if (operation == Operation::ChangePassword)
        device.servicePassword = in.requiredText(2);
    if (operation == Operation::CloseJournal)
        device.parameters.increment("EJNumber");
    if (operation == Operation::FactoryReset) {
        device.parameters.resetSettings(device.model);
        device.parameters.increment("nReset");
        device.articles.clear();
    }
    return {};
}

} // namespace

Commands serviceCommands() {
    return {{72, fiscalize}, {91, setSerialNumber}, {149, switchMode}, {253, serviceOperation}};
}

} // namespace vexo::sim
