// The generated catalogue entries of command 255, which reads or writes one named device variable.
#include "device/command_numbers.h"
#include "device/fiscal_device.h"

namespace vexo {
namespace {

using Check = TCheckParamOption;
using Type = TParameterType;

constexpr int readVersion = 0;
constexpr int writeVersion = 1;
constexpr TCheckOptions numberChecks{Check::ParamType, Check::UpperLimit, Check::LowLimit};

TIOItem parameter(const QString& name, const QString& value, const TParamAttribute& properties) {
    return {.Name = name, .Value = value, .Delimiter = tabDelimiter(), .Properties = properties};
}

TIOItem nameInput(const QString& name, const QString& variable) {
    return parameter(name, variable, {.CheckOptions = {Check::Presence, Check::MinLength}});
}

TIOItem indexInput(const QString& value) {
    return parameter("Index", value,
                     {.ValueType = Type::ptInteger,
                      .CheckOptions = numberChecks,
                      .LowLimitValue = "0",
                      .UpperLimitValue = "2147483647",
                      .MaxLengthValue = 11});
}

/// The value stays empty, which is what makes the command a read.
TIOParameters readInputs(const QString& nameOfName, const QString& variable, int index,
                         const QString& nameOfValue) {
    return {nameInput(nameOfName, variable), indexInput(index < 0 ? QString() : QString::number(index)),
            parameter(nameOfValue, {}, {.MinLengthValue = 0, .MaxLengthValue = 11})};
}

TIOParameters writeInputs(const QString& variable, const QString& value, const TParamAttribute& checks) {
    return {nameInput("Name", variable), indexInput({}), parameter("Value", value, checks)};
}

TIOItem errorCodeOutput() {
    return parameter("ErrorCode", {},
                     {.ValueType = Type::ptInteger,
                      .CheckOptions = {Check::Presence, Check::ParamType},
                      .LowLimitValue = "-2147483648",
                      .UpperLimitValue = "0",
                      .MaxLengthValue = 11});
}

TIOItem errorStatusOutput() {
    return parameter("ErrorStatus", {},
                     {.CheckOptions = {Check::Presence, Check::MaxLength, Check::MinLength},
                      .LowLimitValue = "P",
                      .UpperLimitValue = "F",
                      .MaxLengthValue = 1});
}

TIOItem valueOutput(const QString& name, Type type, const QString& lowLimit, const QString& upperLimit,
                    bool required) {
    TParamAttribute properties{.ValueType = type, .MinLengthValue = 0, .MaxLengthValue = 65535};
    if (type != Type::ptString) {
        properties.CheckOptions = numberChecks;
        properties.LowLimitValue = lowLimit;
        properties.UpperLimitValue = upperLimit;
    }
    if (required)
        properties.CheckOptions = properties.CheckOptions | TCheckOptions{Check::Presence};
    return parameter(name, {}, properties);
}

} // namespace

bool TFiscalDevice::add_Read_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name,
                                              const QString& variable_Name, int index,
                                              TParameterType output_Type, const QString& output_LowLimit,
                                              const QString& output_UpperLimit) {
    add_DDCommand(cmd::deviceVariable, ++variableReadCount_, readVersion, group_Name, "Get_" + variable_Name,
                  VisibleForExport);
    TCommandsItem& command = dd.cmds.back();
    command.iParams = readInputs("variable_Name", variable_Name, index, "input_Value");
    command.oParams = {errorCodeOutput(),
                       valueOutput("output_Value", output_Type, output_LowLimit, output_UpperLimit, false)};
    return true;
}

bool TFiscalDevice::add_Read_255_ErrCode(const QString& variable_Name, int index, TParameterType output_Type,
                                         const QString& output_LowLimit, const QString& output_UpperLimit,
                                         bool check_OutputForPresence) {
    add_DDCommand(cmd::deviceVariable, ++variableReadCount_, readVersion, "read_" + variable_Name);
    TCommandsItem& command = dd.cmds.back();
    command.iParams = readInputs("Name", variable_Name, index, "Value");
    command.oParams = {errorCodeOutput(), valueOutput("VarValue", output_Type, output_LowLimit,
                                                      output_UpperLimit, check_OutputForPresence)};
    return true;
}

bool TFiscalDevice::add_Read_255_ErrStatus(const QString& variable_Name, int index,
                                           TParameterType output_Type, const QString& output_LowLimit,
                                           const QString& output_UpperLimit, bool check_OutputForPresence) {
    add_Read_255_ErrCode(variable_Name, index, output_Type, output_LowLimit, output_UpperLimit,
                         check_OutputForPresence);
    dd.cmds.back().oParams.front() = errorStatusOutput();
    return true;
}

bool TFiscalDevice::add_Write_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name,
                                               const QString& variable_Name, int variable_Index,
                                               const QString& variable_Value, const TParamAttribute& checks) {
    if (variable_Index < 0)
        return false;
    add_DDCommand(cmd::deviceVariable, ++variableWriteCount_, writeVersion, group_Name,
                  "Set_" + variable_Name, VisibleForExport);
    dd.cmds.back().iParams = writeInputs(variable_Name, variable_Value, checks);
    dd.cmds.back().oParams = {errorCodeOutput()};
    return true;
}

bool TFiscalDevice::add_Write_255(const QString& variable_Name, int variable_Index,
                                  const QString& variable_Value, const TParamAttribute& checks) {
    if (variable_Index < 0)
        return false;
    add_DDCommand(cmd::deviceVariable, ++variableWriteCount_, writeVersion, "write_" + variable_Name);
    dd.cmds.back().iParams = writeInputs(variable_Name, variable_Value, checks);
    dd.cmds.back().oParams = {errorCodeOutput()};
    return true;
}

bool TFiscalDevice::add_Write_255_ErrStatus(const QString& variable_Name, int variable_Index,
                                            const QString& variable_Value, const TParamAttribute& checks) {
    if (!add_Write_255(variable_Name, variable_Index, variable_Value, checks))
        return false;
    dd.cmds.back().oParams = {errorStatusOutput()};
    return true;
}

} // namespace vexo
