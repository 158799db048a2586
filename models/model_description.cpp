#include "models/model_description.h"

#include "device/fiscal_device.h"
#include "models/catalogue/groups.h"
#include "models/property_lists.h"

namespace vexo {
namespace {

struct GroupBuilder {
    const char* name;
    void (*add)(catalogue::Group&, const CatalogueVariant&);
};

// The entries of command 255 are numbered across the groups, so this order is seen by clients.
constexpr GroupBuilder groupBuilders[] = {
    {.name = "receipt", .add = catalogue::add_DDCommands_Receipt},
    {.name = "report", .add = catalogue::add_DDCommands_Report},
    {.name = "display", .add = catalogue::add_DDCommands_Display},
    {.name = "items", .add = catalogue::add_DDCommands_Items},
    {.name = "ej", .add = catalogue::add_DDCommands_EJ},
    {.name = "info", .add = catalogue::add_DDCommands_Info},
    {.name = "config", .add = catalogue::add_DDCommands_Config},
    {.name = "other", .add = catalogue::add_DDCommands_Other},
    {.name = "service", .add = catalogue::add_DDCommands_Service},
};

void describe(const Model& model, TDeviceDependent& dd) {
    dd.setCountry(TSCountries::Romania);
    dd.CodePage = centralEuropeanCodePage;
    dd.CustomCodePage = false;
    dd.CustomCodePageCode = 41;
    dd.DeviceType = model.deviceType;
    dd.TransportSupport = {.RS232 = true, .TCPIP = model.links == Links::SerialAndTcpIp};

    dd.LowLevel.setProtocolType(TPacketFormat::protocol_Type2);
    dd.LowLevel.errorCheckType = TErrorChecking::ccEndUser;
    for (int byte = 0; byte < dd.LowLevel.statusBytes.ByteCountInUse(); ++byte)
        init_StatusByte(dd.LowLevel, byte, model.statusBitsInUse);
}

} // namespace

ModelDescription::ModelDescription(const Model& model) : model_(&model) {}

TFiscalDevice* ModelDescription::fCore() const {
    return device_;
}

void ModelDescription::setfCore(TFiscalDevice* device) {
    device_ = device;
    init_fCore();
}

bool ModelDescription::init_fCore() {
    if (!device_)
        return false;
    try {
        device_->setCommunicationType(TCommunicationType::ct_RS232);
        device_->ModelName = model_->name;
        describe(*model_, device_->dd);
        add_DDCommands();
        clear_PCRs();
        add_PCRs();
        oposProperties_Clear();
        oposProperties_Add();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ModelDescription::add_DDCommands() {
    if (!device_)
        return;
    device_->clear_DDCommands();
    for (const GroupBuilder& builder : groupBuilders) {
        catalogue::Group group(*device_, builder.name);
        builder.add(group, model_->catalogue);
    }
}

void ModelDescription::clear_DDCommands() {
    if (device_)
        device_->clear_DDCommands();
}

void ModelDescription::add_PCRs() {
    if (device_)
        addPcrEntries(*device_);
}

void ModelDescription::clear_PCRs() {
    if (device_)
        device_->clear_PCRs();
}

void ModelDescription::oposProperties_Add() {
    if (device_)
        addOposProperties(*device_);
}

void ModelDescription::oposProperties_Clear() {
    if (device_)
        device_->oposProperties_Clear();
}

} // namespace vexo
