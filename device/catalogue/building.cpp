// The operations of the device engine through which a model description fills the catalogue.
#include "device/fiscal_device.h"
#include "platform/formats.h"

namespace vexo {
namespace {

TIOParameters& listOf(TCommandsItem& command, TParamCase parameterCase) {
    return parameterCase == TParamCase::inputParam ? command.iParams : command.oParams;
}

std::optional<bool> parseBoolean(const QString& text) {
    if (const std::optional<double> number = parseReal(text))
        return *number != 0;
    if (text.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

bool TFiscalDevice::add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& HumanName_2) {
    TCommandsItem& command = dd.cmds.Add();
    command.setValue(tempCmd);
    command.setVariant(quint16(tempVariant));
    command.setVersion(quint16(tempVersion));
    command.HumanName2 = HumanName_2;
    return true;
}

bool TFiscalDevice::add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& group_Name,
                                  const QString& HumanName_3, bool VisibleForExport) {
    add_DDCommand(tempCmd, tempVariant, tempVersion, group_Name + '_' + HumanName_3);
    TCommandsItem& command = dd.cmds.back();
    command.HumanName = (tempCmd < 100 ? "0" : "") + QString::number(tempCmd) + '_' + command.HumanName2;
    command.HumanName3 = HumanName_3.contains('_') ? HumanName_3 : command.HumanName2;
    command.GroupName = group_Name;
    command.VisibleForExport = VisibleForExport;
    return true;
}

bool TFiscalDevice::add_DDCommand(int tempCmd, const QString& group_Name, const QString& HumanName_3,
                                  bool VisibleForExport) {
    return add_DDCommand(tempCmd, 0, 0, group_Name, HumanName_3, VisibleForExport);
}

bool TFiscalDevice::add_DDParam(TCommandsItem* targetCommand, TParamCase parameter_Type, TIOItem parameter) {
    if (!targetCommand)
        return false;
    if (parameter_Type == TParamCase::pedalOutput_FirstSymbol)
        parameter.Properties.PedalData = TPedalOutputCase::pedalDataAsFirstSymbol;
    if (parameter_Type == TParamCase::pedalOutput_RestData)
        parameter.Properties.PedalData = TPedalOutputCase::pedalDataAsRestData;
    listOf(*targetCommand, parameter_Type).push_back(std::move(parameter));
    return true;
}

bool TFiscalDevice::add_DDParam_R(TCommandsItem* targetCommand, TParamCase parameter_Type,
                                  TIOItem parameter) {
    return add_DDParam(targetCommand, parameter_Type, std::move(parameter));
}

bool TFiscalDevice::add_DDP_FirstR(TCommandsItem* targetCommand, TParamCase parameter_Type,
                                   TIOItem parameter) {
    parameter.Delimiter.RelativePosition = TDelimiterPositionStyle::BeforeParameter;
    return add_DDParam(targetCommand, parameter_Type, std::move(parameter));
}

bool TFiscalDevice::add_DDP_NextR(TCommandsItem* targetCommand, TParamCase parameter_Type,
                                  TIOItem parameter) {
    return add_DDP_FirstR(targetCommand, parameter_Type, std::move(parameter));
}

bool TFiscalDevice::add_EnumValue(TCommandsItem* targetCommand, TParamCase parameter_Type,
                                  const QString& parameterName, const QString& enumValue) {
    if (!targetCommand ||
        (parameter_Type != TParamCase::inputParam && parameter_Type != TParamCase::outputParam))
        return false;
    TIOParameters& list = listOf(*targetCommand, parameter_Type);
    if (list.empty() || list.back().Name != parameterName)
        return false;
    list.back().Properties.EnumeratedValues.push_back({.Value = enumValue});
    return true;
}

bool TFiscalDevice::add_ErrorCode(TCommandsItem* myCmd) {
    using Check = TCheckParamOption;
    static const TIOItem errorCode{
        .Name = "ErrorCode",
        .Delimiter = tabDelimiter(),
        .Properties = {.ValueType = TParameterType::ptInteger,
                       .CheckOptions = {Check::Presence, Check::ParamType, Check::UpperLimit,
                                        Check::LowLimit},
                       .LowLimitValue = "-2147483648",
                       .UpperLimitValue = "2147483647",
                       .MaxLengthValue = 11},
    };
    return add_DDParam(myCmd, TParamCase::outputParam, errorCode);
}

bool TFiscalDevice::add_AdditionalDelimiter(TCommandsItem* myCmd, const QString& Value) {
    if (myCmd)
        myCmd->AdditionalDelimiters.push_back({.Value = Value});
    return myCmd != nullptr;
}

bool TFiscalDevice::add_PCR(const QString& t_UnicCode, const QString& t_Name, TKorvel_ItIsType t_ItIs,
                            TMayUseAfter t_MayUseAfter, TRWType t_ReadWriteType, TPacValueType t_ValueType,
                            const QString& t_Value, int t_SourceIndex_1, int t_SourceIndex_2,
                            const QString& t_Version) {
    return dd.pcrs.emplace_back().set_PCRValues(t_UnicCode, t_Name, t_ItIs, t_MayUseAfter, t_ReadWriteType,
                                                t_ValueType, t_Value, t_SourceIndex_1, t_SourceIndex_2,
                                                t_Version);
}

bool TFiscalDevice::opos_AddProperties(int tDCode, const QString& tName, const QString& tValue,
                                       const QString& tVersion, TMayUseAfter tUseAfter, TRWType tMutability) {
    const auto addTo = [&](auto& table, const auto& value) {
        auto& item = table.emplace_back();
        return item.set_Item(tDCode, tName, tVersion, tUseAfter, tMutability) && item.set_ItemValue(value);
    };
    if (const std::optional<int> number = parseInteger(tValue))
        return addTo(OPOS.Props.iValues, *number);
    if (const std::optional<bool> truth = parseBoolean(tValue))
        return addTo(OPOS.Props.bValues, *truth);
    return addTo(OPOS.Props.sValues, tValue);
}

void TFiscalDevice::clear_DDCommands() {
    dd.cmds.clear();
    variableReadCount_ = 0;
    variableWriteCount_ = 0;
}

void TFiscalDevice::clear_PCRs() {
    dd.pcrs.clear();
}

void TFiscalDevice::oposProperties_Clear() {
    OPOS.Props = {};
}

} // namespace vexo
