#include "server/command_info.h"

#include "device/catalogue/command.h"
#include "platform/files.h"

namespace vexo {
namespace {

constexpr int keyColumnWidth = 48;
constexpr int hexDigits = 8;

QString keyLine(const QString& key, const QString& value) {
    return ("   " + key).leftJustified(keyColumnWidth) + " = " + value;
}

QString keyLine(const QString& key, qint64 value) {
    return keyLine(key, QString::number(value));
}

/// Empty for a type that the description leaves out.
QString typeName(TParameterType type) {
    switch (type) {
    case TParameterType::ptInteger:
        return "Integer";
    case TParameterType::ptString:
        return "String";
    case TParameterType::ptRealForCurrency:
        return "RealForCurrency";
    case TParameterType::ptRealForQuantity:
        return "RealForQuantity";
    case TParameterType::ptRealForExchange:
        break;
    }
    return {};
}

QStringList parameterLines(const QString& prefix, const TIOItem& parameter) {
    const TParamAttribute& properties = parameter.Properties;
    QStringList lines{keyLine(prefix + "Name", parameter.Name), keyLine(prefix + "Value", parameter.Value)};
    if (const QString type = typeName(properties.ValueType); !type.isEmpty())
        lines << keyLine(prefix + "ValueType", type);
    lines << keyLine(prefix + "Limitation.Value.Low", properties.LowLimitValue)
          << keyLine(prefix + "Limitation.Value.Hi", properties.UpperLimitValue)
          << keyLine(prefix + "Limitation.Length.Min", properties.MinLengthValue)
          << keyLine(prefix + "Limitation.Length.Max", properties.MaxLengthValue)
          << keyLine(prefix + "Enumeration.Count", std::ssize(properties.EnumeratedValues));

    int index = 0;
    for (const TEnumeratedListItem& allowed : properties.EnumeratedValues)
        lines << keyLine("   " + prefix + QString("Enumeration[%1].Value").arg(index++), allowed.Value);
    if (!properties.EnumeratedValues.empty())
        lines << "";
    return lines << "";
}

QStringList sideLines(const QString& side, const TIOParameters& parameters) {
    QStringList lines{keyLine(side + ".params.Count", std::ssize(parameters))};
    if (!parameters.empty())
        lines << "";
    int index = 0;
    for (const TIOItem& parameter : parameters)
        lines << parameterLines(QString("   %1.param[%2].").arg(side).arg(index++), parameter);
    return lines;
}

} // namespace

QString describeCommand(const QString& name, const TCommandsItem& command) {
    const QString hex = QString::number(command.Value(), 16).toUpper().rightJustified(hexDigits, '0');
    const QStringList head{name + ':', keyLine("command.group.Name", command.GroupName),
                           keyLine("command.value.Dec", command.Value()), keyLine("command.value.Hex", hex),
                           ""};
    return joinLines(head + sideLines("input", command.iParams) + sideLines("output", command.oParams));
}

} // namespace vexo
