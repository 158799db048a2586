#include "server/wrapper_code/wrapper.h"

namespace vexo {
namespace {

QStringList getOutputs(int indent, const QStringList& names) {
    return linePerName(QString(indent, ' ') + R"(myFP.get_OutputParam_ByName(cmd, "%1", ref %1);)", names);
}

QStringList head(const Wrapper& wrapper) {
    QStringList lines{"int execute_" + wrapper.command + " ( ", "    CFD_VEXO myFP,"};
    lines += linePerName("    string %1,", wrapper.inputs);
    if (!wrapper.errorFirst())
        lines += "    ref string ErrorCode,";
    lines += linePerName("    ref string %1,", wrapper.outputs);
    lines.last().chop(1);
    return withCommentColumn(lines << ")");
}

QStringList call(const Wrapper& wrapper) {
    QStringList lines{"        if (!myFP.connected_ToDevice) return Result;"};
    lines += linePerName(R"(        if (myFP.set_InputParam_ByName(cmd, "%1", %1 ) != 0) return Result;)",
                         wrapper.inputs);
    lines += "        if (myFP.execute_Command_ByName(cmd) != 0) return Result;";
    return lines + getOutputs(8, wrapper.results());
}

QStringList body(const Wrapper& wrapper) {
    QStringList lines{
        "{",
        QString(R"(  const string cmd = "%1";)").arg(wrapper.command),
        "  int Result = -1;",
        QString(R"(  %1 = "-1";)").arg(wrapper.errorOutput()),
        "  if (myFP == null) return Result;",
        "  try",
        "  {",
        "     try",
        "     {",
    };
    lines += call(wrapper);
    lines += {
        "     }",
        "     catch (Exception ex)",
        "     {",
        "        MessageBox.Show(ex.Message);",
        "     }",
        "  }",
        "  finally",
        "  {",
        "     Result = myFP.lastError_Code;",
    };
    if (wrapper.errorFirst())
        lines += getOutputs(5, {wrapper.errorOutput()});
    else
        lines += "     ErrorCode = myFP.lastError_Code.ToString();";
    lines += {"  }", "  return Result;", "}"};
    return lines;
}

} // namespace

QStringList csharpLines(const Wrapper& wrapper) {
    return head(wrapper) + body(wrapper);
}

} // namespace vexo
