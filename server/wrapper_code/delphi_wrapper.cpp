#include "server/wrapper_code/wrapper.h"

namespace vexo {
namespace {

/// From this many on, the parameters are set or read in a routine of their own.
constexpr qsizetype manyParameters = 3;

QStringList setInputs(int indent, const QStringList& names) {
    return linePerName(QString(indent, ' ') + "if myFP.set_InputParam_ByName(cmd, '%1', %1 ) <> 0 then Exit;",
                       names);
}

QStringList getOutputs(int indent, const QStringList& names) {
    return linePerName(QString(indent, ' ') + "myFP.get_OutputParam_ByName(cmd, '%1',%1);", names);
}

/// An input named "empty" only holds a place in the command.
QStringList argumentsOf(const Wrapper& wrapper) {
    QStringList arguments = wrapper.inputs;
    arguments.removeIf([](const QString& name) { return name.contains("empty"); });
    return arguments;
}

bool nestsInputs(const Wrapper& wrapper) {
    return wrapper.inputs.size() >= manyParameters && argumentsOf(wrapper) == wrapper.inputs;
}

bool nestsOutputs(const Wrapper& wrapper) {
    return wrapper.outputs.size() >= manyParameters;
}

QStringList head(const Wrapper& wrapper) {
    QStringList lines{"function execute_" + wrapper.command, " ( myFP: TCFD_VEXO;"};
    lines += linePerName("   const %1 : WideString;", argumentsOf(wrapper));
    if (!wrapper.errorFirst())
        lines += "   var ErrorCode : WideString;";
    lines += linePerName("   var %1 : WideString;", wrapper.outputs);
    lines.last().chop(1);
    return withCommentColumn(lines << " ) : Integer;");
}

QStringList declarations(const Wrapper& wrapper) {
    QStringList lines{"", "const", "  cmd = '" + wrapper.command + "';", ""};
    if (nestsInputs(wrapper)) {
        lines += {"", " function set_Input : Boolean;", " begin", "   Result := False;"};
        lines += setInputs(3, wrapper.inputs);
        lines += {"   Result := True;", " end;"};
    }
    if (nestsOutputs(wrapper)) {
        lines += {"", " procedure set_Output;", " begin"};
        lines += getOutputs(3, wrapper.results());
        lines += " end;";
    }
    if (nestsInputs(wrapper) || nestsOutputs(wrapper))
        lines += "";
    return lines;
}

QStringList call(const Wrapper& wrapper) {
    QStringList lines{"        if not myFP.connected_ToDevice then Exit;"};
    if (nestsInputs(wrapper))
        lines += "        if not set_Input then Exit;";
    else
        lines += setInputs(8, argumentsOf(wrapper));
    if (wrapper.outputs.size() == 1)
        lines += "        myFP.execute_Command_ByName(cmd);";
    else
        lines += "        if myFP.execute_Command_ByName(cmd) <> 0 then Exit;";
    if (nestsOutputs(wrapper))
        lines += "        set_Output;";
    else
        lines += getOutputs(8, wrapper.results());
    return lines;
}

QStringList body(const Wrapper& wrapper) {
    QStringList lines{
        "begin",
        "  Result := -1;",
        "  " + wrapper.errorOutput() + " := '-1';",
        "  if not Assigned(myFP) then Exit;",
        "  try",
        "     try",
    };
    lines += call(wrapper);
    lines += {
        "     except",
        "        On E:Exception do ShowMessage(E.Message);",
        "     end;",
        "  finally",
        "     Result := myFP.lastError_Code;",
    };
    if (wrapper.errorFirst())
        lines += getOutputs(5, {wrapper.errorOutput()});
    else
        lines += "     ErrorCode := myFP.lastError_Code.ToString;";
    lines += {"  end;", "end;"};
    return lines;
}

} // namespace

QStringList delphiLines(const Wrapper& wrapper) {
    return head(wrapper) + declarations(wrapper) + body(wrapper);
}

} // namespace vexo
