#include "server/named_commands.h"

#include "common/error_codes.h"
#include "device/fiscal_device.h"
#include "platform/files.h"
#include "server/progress.h"

#include <array>
#include <utility>

namespace vexo {
namespace {

constexpr std::array nameKinds{&TCommandsItem::HumanName, &TCommandsItem::HumanName2,
                               &TCommandsItem::HumanName3};

/// What was looked for, or null and the reason.
template <typename T>
struct Found {
    T* item = nullptr;
    int code = err::none;
};

Found<TIOParameters> parametersOf(TCommandsItem* command, TParamCase side) {
    if (!command)
        return {.code = err::commandNotFound};
    const bool inputs = side == TParamCase::inputParam;
    TIOParameters& parameters = inputs ? command->iParams : command->oParams;
    if (parameters.empty())
        return {.code = inputs ? err::noInputParams : err::noOutputParams};
    return {.item = &parameters};
}

Found<TIOItem> pick(Found<TIOParameters> parameters, int index) {
    if (!parameters.item)
        return {.code = parameters.code};
    if (index < 0 || index >= std::ssize(*parameters.item))
        return {.code = err::invalidParamIndex};
    return {.item = &(*parameters.item)[index]};
}

Found<TIOItem> pick(Found<TIOParameters> parameters, const QString& name) {
    if (!parameters.item)
        return {.code = parameters.code};
    TIOItem* parameter = parameters.item->find(name);
    return {.item = parameter, .code = parameter ? err::none : err::paramNotFound};
}

int write(Found<TIOItem> parameter, const QString& value) {
    if (parameter.item)
        parameter.item->Value = value;
    return parameter.code;
}

int read(Found<TIOItem> parameter, QString& value) {
    value = parameter.item ? parameter.item->Value : QString();
    return parameter.code;
}

} // namespace

NamedCommands::NamedCommands(TFiscalDevice& device, Events& events) : device_(device), events_(events) {}

TCommandsItem* NamedCommands::find(const QString& command) const {
    TCommandsItem* found = device_.find(command);
    return found && found->VisibleForExport ? found : nullptr;
}

QString NamedCommands::list(int nameKind) const {
    const TCustomCommands& catalogue = device_.dd.cmds;
    if (catalogue.empty())
        return {};
    QStringList names;
    for (const TCommandsItem& command : catalogue) {
        if (command.VisibleForExport && nameKind >= 0 && nameKind < std::ssize(nameKinds))
            names << command.*nameKinds[nameKind];
    }

    // Fired apart from the walk, since a sink may replace the catalogue by connecting.
    const qint64 count = std::ssize(catalogue);
    const Progress progress(events_, Progress::Bar::Both);
    for (qint64 done = 1; done <= count; ++done)
        progress.report(done, count);
    return joinLines(names);
}

int NamedCommands::setInput(const QString& command, int index, const QString& value) const {
    return write(pick(parametersOf(find(command), TParamCase::inputParam), index), value);
}

int NamedCommands::setInput(const QString& command, const QString& name, const QString& value) const {
    return write(pick(parametersOf(find(command), TParamCase::inputParam), name), value);
}

int NamedCommands::execute(const QString& command) const {
    if (device_.busy())
        return err::busy;
    TCommandsItem* found = find(command);
    if (!found)
        return err::commandNotFound;
    found->Execute();
    return device_.commandCode();
}

int NamedCommands::output(const QString& command, int index, QString& value) const {
    return read(pick(parametersOf(find(command), TParamCase::outputParam), index), value);
}

int NamedCommands::output(const QString& command, const QString& name, QString& value) const {
    return read(pick(parametersOf(find(command), TParamCase::outputParam), name), value);
}

int NamedCommands::countParameters(const QString& command, TParamCase side, int& count) const {
    const Found<TIOParameters> parameters = parametersOf(find(command), side);
    if (parameters.item)
        count = static_cast<int>(parameters.item->size());
    else
        count = parameters.code == err::commandNotFound ? -1 : 0;
    return parameters.code == err::noInputParams ? err::none : parameters.code;
}

int NamedCommands::listParameters(const QString& command, TParamCase side, QString& names) const {
    const Found<TIOParameters> parameters = parametersOf(find(command), side);
    names.clear();
    if (parameters.item) {
        for (const TIOItem& parameter : *parameters.item)
            names += parameter.Name + "\r\n";
    }
    return parameters.code;
}

} // namespace vexo
