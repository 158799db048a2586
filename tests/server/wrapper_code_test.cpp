#include "device/catalogue/command.h"
#include "server/wrapper_code/wrapper_code.h"
#include "tests/support/testing.h"

#include <QStringList>

namespace vexo {
namespace {

using automation::TCodeType;

QString wrapperOf(const QStringList& inputs, const QStringList& outputs, TCodeType language) {
    TCommandsItem command;
    for (const QString& name : inputs)
        command.iParams.push_back({.Name = name});
    for (const QString& name : outputs)
        command.oParams.push_back({.Name = name});
    return wrapperCode(command, "Sum", language).replace("\r\n", "\n");
}

TEST(WrapperCode, DelphiSkipsPlaceholdersAndAddsAnErrorCodeWhereTheCommandHasNone) {
    EXPECT_EQ(wrapperOf({"A", "empty1", "B"}, {"X", "Y"}, TCodeType::Delphi),
              R"(function execute_Sum           //
 ( myFP: TCFD_VEXO;            //
   const A : WideString;       //
   const B : WideString;       //
   var ErrorCode : WideString; //
   var X : WideString;         //
   var Y : WideString          //
 ) : Integer;                  //

const
  cmd = 'Sum';

begin
  Result := -1;
  ErrorCode := '-1';
  if not Assigned(myFP) then Exit;
  try
     try
        if not myFP.connected_ToDevice then Exit;
        if myFP.set_InputParam_ByName(cmd, 'A', A ) <> 0 then Exit;
        if myFP.set_InputParam_ByName(cmd, 'B', B ) <> 0 then Exit;
        if myFP.execute_Command_ByName(cmd) <> 0 then Exit;
        myFP.get_OutputParam_ByName(cmd, 'X',X);
        myFP.get_OutputParam_ByName(cmd, 'Y',Y);
     except
        On E:Exception do ShowMessage(E.Message);
     end;
  finally
     Result := myFP.lastError_Code;
     ErrorCode := myFP.lastError_Code.ToString;
  end;
end;
)");
}

TEST(WrapperCode, DelphiDoesNotTestACommandThatOnlyGivesItsCode) {
    EXPECT_TRUE(wrapperOf({}, {"errorStatus"}, TCodeType::Delphi)
                    .contains("then Exit;\n        myFP.execute_Command_ByName(cmd);\n     except\n"));
}

TEST(WrapperCode, CSharpKeepsPlaceholdersAndAddsAnErrorCodeWhereTheCommandHasNone) {
    const QString code = wrapperOf({"empty1"}, {"X"}, TCodeType::CSharp);
    for (const char* piece :
         {"    string empty1,        //\n    ref string ErrorCode, //\n    ref string X          //\n",
          "\n  ErrorCode = \"-1\";\n", "(cmd, \"X\", ref X);\n     }\n",
          "\n     ErrorCode = myFP.lastError_Code.ToString();\n  }\n"})
        EXPECT_TRUE(code.contains(piece)) << piece;
}

TEST(WrapperCode, IsEmptyForACommandWithoutOutputs) {
    EXPECT_EQ(wrapperOf({"A"}, {}, TCodeType::Delphi), "");
    EXPECT_EQ(wrapperOf({"A"}, {}, TCodeType::CSharp), "");
}

} // namespace
} // namespace vexo
