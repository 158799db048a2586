// The operations of the device engine that find a catalogue command and run it.
#include "common/error_codes.h"
#include "device/fiscal_device.h"

#include <algorithm>

namespace vexo {
namespace {

template <typename Predicate>
TCommandsItem* findFirst(TFiscalDevice& device, int notFoundCode, Predicate matches) {
    TCustomCommands& commands = device.dd.cmds;
    const auto found = std::find_if(commands.begin(), commands.end(), matches);
    if (found != commands.end())
        return &*found;
    device.storeCode(notFoundCode);
    return nullptr;
}

TCommandsItem* findByName(TFiscalDevice& device, QString TCommandsItem::*kind, const QString& name) {
    return findFirst(device, err::commandNotFoundByName,
                     [&](const TCommandsItem& command) { return command.*kind == name; });
}

bool execute(TCommandsItem* command) {
    return command && command->Execute();
}

} // namespace

TCommandsItem* TFiscalDevice::find(const QString& command_Name) {
    return findFirst(*this, err::commandNotFoundByName, [&](const TCommandsItem& command) {
        return command.HumanName == command_Name || command.HumanName2 == command_Name ||
               command.HumanName3 == command_Name;
    });
}

TCommandsItem* TFiscalDevice::find(int command_Value, quint16 command_Variant, quint16 command_Version) {
    return findFirst(*this, err::commandNotFoundByValues, [&](const TCommandsItem& command) {
        return command.Value() == command_Value && command.Variant() == command_Variant &&
               command.Version() == command_Version;
    });
}

TCommandsItem* TFiscalDevice::findBy_HumanName_1(const QString& command_Name) {
    return findByName(*this, &TCommandsItem::HumanName, command_Name);
}

TCommandsItem* TFiscalDevice::findBy_HumanName_2(const QString& command_Name) {
    return findByName(*this, &TCommandsItem::HumanName2, command_Name);
}

TCommandsItem* TFiscalDevice::findBy_HumanName_3(const QString& command_Name) {
    return findByName(*this, &TCommandsItem::HumanName3, command_Name);
}

bool TFiscalDevice::findAndExecute(const QString& command_Name) {
    return !busy_ && execute(find(command_Name));
}

bool TFiscalDevice::findAndExecute(int command_Value, quint16 command_Variant, quint16 command_Version) {
    return !busy_ && execute(find(command_Value, command_Variant, command_Version));
}

} // namespace vexo
