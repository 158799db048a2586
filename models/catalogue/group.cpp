#include "models/catalogue/group.h"

#include "device/fiscal_device.h"

namespace vexo::catalogue {
namespace {

constexpr int firstIndex = 0;

TParamAttribute attributesOf(const Parameter& parameter) {
    TParamAttribute attributes{
        .ValueType = parameter.valueType,
        .CheckOptions = parameter.checks,
        .LowLimitValue = parameter.low.toString(),
        .UpperLimitValue = parameter.high.toString(),
        .MinLengthValue = static_cast<quint16>(parameter.shortest),
        .MaxLengthValue = static_cast<quint16>(parameter.longest),
    };
    if (parameter.values) {
        for (const QString& value : QString(parameter.values).split('|'))
            attributes.EnumeratedValues.push_back({value});
    }
    return attributes;
}

} // namespace

Command Command::takes(std::span<const Parameter> inputs) {
    for (const Parameter& input : inputs)
        append(TParamCase::inputParam, input);
    return *this;
}

Command Command::returns(std::span<const Parameter> outputs) {
    for (const Parameter& output : outputs)
        append(TParamCase::outputParam, output);
    return *this;
}

Command Command::returnsEach(Parameter (*kind)(const char*), Names names) {
    for (const char* name : names)
        append(TParamCase::outputParam, kind(name));
    return *this;
}

void Command::append(TParamCase direction, const Parameter& parameter) {
    TFiscalDevice::add_DDParam(item_, direction,
                               {.Name = parameter.name,
                                .Value = parameter.initial.toString(),
                                .Delimiter = tabDelimiter(),
                                .Properties = attributesOf(parameter)});
}

Variables Variables::hidden() const {
    Variables invisible = *this;
    invisible.visible_ = false;
    return invisible;
}

void Variables::read(Parameters variables) {
    if (!reads())
        return;
    for (const Parameter& variable : variables) {
        device_->add_Read_255_ErrCode_ex01(visible_, group_, variable.name, firstIndex, variable.valueType,
                                           variable.low.toString(), variable.high.toString());
    }
}

void Variables::readTexts(Names names) {
    for (const char* name : names)
        read({{.name = name, .valueType = TParameterType::ptString}});
}

void Variables::write(Parameters variables) {
    if (!writes())
        return;
    for (const Parameter& variable : variables) {
        device_->add_Write_255_ErrCode_ex01(visible_, group_, variable.name, firstIndex,
                                            variable.initial.toString(), attributesOf(variable));
    }
}

void Variables::readWrite(Parameters variables) {
    for (const Parameter& variable : variables) {
        write({variable});
        read({variable});
    }
}

void Variables::readWriteFlags(Names names) {
    for (const char* name : names)
        readWrite({flag(name)});
}

Command Group::command(CommandId id, const char* name) {
    TCommandsItem& item = append(id, name);
    TFiscalDevice::add_ErrorCode(&item);
    return Command(item);
}

Command Group::commandWithOwnErrorCode(int number, const char* name) {
    return Command(append({number}, name));
}

TCommandsItem& Group::append(CommandId id, const char* name) {
    device_->add_DDCommand(id.number, id.variant, id.version, name_, name, /*VisibleForExport=*/true);
    return device_->dd.cmds.back();
}

} // namespace vexo::catalogue
