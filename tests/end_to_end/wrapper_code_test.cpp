#include "tests/rig/rig.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

using client::TCodeType;

struct GeneratedWrapper : testing::Test, ConnectedRig {};

QString withCrLf(QString text) {
    return text.replace("\n", "\r\n");
}

TEST_F(GeneratedWrapper, InDelphiNestsManyInputsAndOutputs) {
    EXPECT_EQ(engine.generate_SourceCode("Search_Documents_ByDate", TCodeType::Delphi),
              withCrLf(R"(function execute_Search_Documents_ByDate //
 ( myFP: TCFD_VEXO;                      //
   const input_StartDate : WideString;   //
   const input_EndDate : WideString;     //
   const DocumentType : WideString;      //
   var ErrorCode : WideString;           //
   var StartDate : WideString;           //
   var EndDate : WideString;             //
   var RepFirstDoc : WideString;         //
   var FirstDoc : WideString;            //
   var RepLastDoc : WideString;          //
   var LastDoc : WideString              //
 ) : Integer;                            //

const
  cmd = 'Search_Documents_ByDate';


 function set_Input : Boolean;
 begin
   Result := False;
   if myFP.set_InputParam_ByName(cmd, 'input_StartDate', input_StartDate ) <> 0 then Exit;
   if myFP.set_InputParam_ByName(cmd, 'input_EndDate', input_EndDate ) <> 0 then Exit;
   if myFP.set_InputParam_ByName(cmd, 'DocumentType', DocumentType ) <> 0 then Exit;
   Result := True;
 end;

 procedure set_Output;
 begin
   myFP.get_OutputParam_ByName(cmd, 'StartDate',StartDate);
   myFP.get_OutputParam_ByName(cmd, 'EndDate',EndDate);
   myFP.get_OutputParam_ByName(cmd, 'RepFirstDoc',RepFirstDoc);
   myFP.get_OutputParam_ByName(cmd, 'FirstDoc',FirstDoc);
   myFP.get_OutputParam_ByName(cmd, 'RepLastDoc',RepLastDoc);
   myFP.get_OutputParam_ByName(cmd, 'LastDoc',LastDoc);
 end;

begin
  Result := -1;
  ErrorCode := '-1';
  if not Assigned(myFP) then Exit;
  try
     try
        if not myFP.connected_ToDevice then Exit;
        if not set_Input then Exit;
        if myFP.execute_Command_ByName(cmd) <> 0 then Exit;
        set_Output;
     except
        On E:Exception do ShowMessage(E.Message);
     end;
  finally
     Result := myFP.lastError_Code;
     myFP.get_OutputParam_ByName(cmd, 'ErrorCode',ErrorCode);
  end;
end;
)"));
}

TEST_F(GeneratedWrapper, InCSharpSetsRunsAndReads) {
    EXPECT_EQ(engine.generate_SourceCode("125_ej_Get_LineAsText", TCodeType::CSharp),
              withCrLf(R"(int execute_125_ej_Get_LineAsText (  //
    CFD_VEXO myFP,                   //
    string Option,                   //
    ref string ErrorCode,            //
    ref string TextData              //
)                                    //
{
  const string cmd = "125_ej_Get_LineAsText";
  int Result = -1;
  ErrorCode = "-1";
  if (myFP == null) return Result;
  try
  {
     try
     {
        if (!myFP.connected_ToDevice) return Result;
        if (myFP.set_InputParam_ByName(cmd, "Option", Option ) != 0) return Result;
        if (myFP.execute_Command_ByName(cmd) != 0) return Result;
        myFP.get_OutputParam_ByName(cmd, "TextData", ref TextData);
     }
     catch (Exception ex)
     {
        MessageBox.Show(ex.Message);
     }
  }
  finally
  {
     Result = myFP.lastError_Code;
     myFP.get_OutputParam_ByName(cmd, "ErrorCode", ref ErrorCode);
  }
  return Result;
}
)"));
}

TEST_F(GeneratedWrapper, TakesNoInputsToReadADeviceVariable) {
    const QStringList names = engine.get_ComandsList(0).split("\r\n").filter("255_");
    for (const TCodeType language : {TCodeType::Delphi, TCodeType::CSharp}) {
        const QString reads = engine.generate_SourceCode(names.filter("_Get_").value(0), language);
        EXPECT_TRUE(reads.contains("execute_Command_ByName") && !reads.contains("set_Input")) << reads;
        EXPECT_TRUE(
            engine.generate_SourceCode(names.filter("_Set_").value(0), language).contains("set_Input"));
    }
}

TEST_F(GeneratedWrapper, ClearsTheLastErrorWhenItSucceeds) {
    EXPECT_EQ(engine.generate_SourceCode("get_lineastext", TCodeType::CSharp), "");
    EXPECT_EQ(engine.lastError_Code(), -10526);
    EXPECT_NE(engine.generate_SourceCode("Get_LineAsText", TCodeType::Delphi), "");
    EXPECT_EQ(engine.lastError_Code(), 0);
    EXPECT_EQ(engine.generate_SourceCode("Get_LineAsText", static_cast<TCodeType>(2)), "");
}

} // namespace
} // namespace vexo::test
