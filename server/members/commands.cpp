#include "platform/files.h"
#include "server/cfd_vexo.h"
#include "server/command_info.h"
#include "server/driver.h"

namespace vexo {

int TCFD_VEXO::execute_Command(int Command, const QString& input_Value, QString& output_Value) {
    return driver().commands.execute(Command, input_Value, output_Value);
}

QString TCFD_VEXO::last_AnswerList() {
    Tdm& dm = driver().dm;
    if (dm.settings.Connected.toDevice)
        return joinLines(dm.FiscalDevice1.answerFieldsList);
    dm.storeCode(err::deviceNotConnected);
    return {};
}

QString TCFD_VEXO::get_ComandsList(int Index) {
    return driver().namedCommands.list(Index);
}

int TCFD_VEXO::get_CommandInfo(const QString& command_Name, QString& Value) {
    const TCommandsItem* command = driver().namedCommands.find(command_Name);
    Value = command ? describeCommand(command_Name, *command) : QString();
    return command ? err::none : err::commandNotFound;
}

int TCFD_VEXO::set_InputParam_ByIndex(const QString& command_Name, int param_Index,
                                      const QString& param_Value) {
    return driver().namedCommands.setInput(command_Name, param_Index, param_Value);
}

int TCFD_VEXO::set_InputParam_ByName(const QString& command_Name, const QString& param_Name,
                                     const QString& param_Value) {
    return driver().namedCommands.setInput(command_Name, param_Name, param_Value);
}

int TCFD_VEXO::execute_Command_ByName(const QString& command_Name) {
    return driver().namedCommands.execute(command_Name);
}

int TCFD_VEXO::get_InputParams_Count(const QString& command_Name, int& Value) {
    return driver().namedCommands.countParameters(command_Name, TParamCase::inputParam, Value);
}

int TCFD_VEXO::get_InputParams_Names(const QString& command_Name, QString& Value) {
    return driver().namedCommands.listParameters(command_Name, TParamCase::inputParam, Value);
}

int TCFD_VEXO::get_OutputParams_Count(const QString& command_Name, int& Value) {
    return driver().namedCommands.countParameters(command_Name, TParamCase::outputParam, Value);
}

int TCFD_VEXO::get_OutputParams_Names(const QString& command_Name, QString& Value) {
    return driver().namedCommands.listParameters(command_Name, TParamCase::outputParam, Value);
}

int TCFD_VEXO::get_OutputParam_ByIndex(const QString& command_Name, int param_Index, QString& param_Value) {
    return driver().namedCommands.output(command_Name, param_Index, param_Value);
}

int TCFD_VEXO::get_OutputParam_ByName(const QString& command_Name, const QString& param_Name,
                                      QString& param_Value) {
    return driver().namedCommands.output(command_Name, param_Name, param_Value);
}

} // namespace vexo
