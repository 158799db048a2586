#include "device/catalogue/command.h"
#include "platform/files.h"
#include "server/command_info.h"
#include "tests/server/object_fixture.h"

namespace vexo::test {
namespace {

using CommandByName = ObjectTest;

TEST_F(CommandByName, IsFilledRunAndReadUnderAnyOfItsNames) {
    connect();
    device.next(48).answer("0\t17\t3\t1\t");
    EXPECT_EQ(object->set_InputParam_ByName("048_receipt_Fiscal_Open", "OpCode", "1"), 0);
    EXPECT_EQ(object->set_InputParam_ByIndex("receipt_Fiscal_Open", 1, "7362"), 0);
    EXPECT_EQ(object->execute_Command_ByName("Fiscal_Open"), -10500);
    EXPECT_EQ(object->set_InputParam_ByIndex("Fiscal_Open", 2, "5"), 0);
    EXPECT_EQ(object->execute_Command_ByName("Fiscal_Open"), 0);
    EXPECT_EQ(device.texts(48), QStringList{"1\t7362\t5\t"});

    QString text;
    EXPECT_EQ(object->get_OutputParam_ByName("Fiscal_Open", "SlipNumber", text), 0);
    EXPECT_EQ(text, "17");
    EXPECT_EQ(object->get_OutputParam_ByIndex("Fiscal_Open", 2, text), 0);
    EXPECT_EQ(text, "3");

    device.next(48).refuse(-111015);
    EXPECT_EQ(object->execute_Command_ByName("Fiscal_Open"), -111015);
    EXPECT_EQ(host.fired("OnError"), QStringList());

    object->close_Connection();
    EXPECT_NE(object->execute_Command_ByName("Fiscal_Open"), 0);
    connect();
    EXPECT_EQ(object->execute_Command_ByName("Fiscal_Open"), -10500);
}

TEST_F(CommandByName, TellsItsParametersAndWhatWasWrongWithAQuestion) {
    int count = 0;
    QString text;
    EXPECT_EQ(object->get_InputParams_Names("Fiscal_Open", text), 0);
    EXPECT_EQ(text, "OpCode\r\nOpPwd\r\nTillNumber\r\n");
    EXPECT_EQ(object->get_OutputParams_Count("Fiscal_Open", count), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(object->get_InputParams_Count("Fiscal_Close", count), 0);
    EXPECT_EQ(count, 0);

    EXPECT_EQ(object->get_InputParams_Names("Fiscal_Close", text), -33040);
    EXPECT_EQ(text, "");
    EXPECT_EQ(object->set_InputParam_ByIndex("Fiscal_Close", 0, ""), -33040);
    EXPECT_EQ(object->set_InputParam_ByIndex("Fiscal_Open", 3, ""), -33036);
    EXPECT_EQ(object->get_OutputParam_ByIndex("Fiscal_Open", -1, text), -33036);
    EXPECT_EQ(object->set_InputParam_ByName("Fiscal_Open", "opcode", ""), -33041);
    EXPECT_EQ(object->lastError_Code(), 0);

    EXPECT_EQ(object->get_InputParams_Count("fiscal_open", count), -33038);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(object->lastError_Code(), -10526);
}

TEST_F(CommandByName, ThatIsNotExportedIsNeitherListedNorFound) {
    device.state()->model = sim::modelNamed("KT-71");
    connect();
    EXPECT_EQ(object->execute_Command_ByName("Get_RegModeOnIdle"), -33038);
    EXPECT_FALSE(object->get_ComandsList(2).contains("RegModeOnIdle"));
    EXPECT_EQ(host.fired("OnFirstProgress_Loop").size(), 287);
}

TEST_F(CommandByName, ListsFireBothProgressBarsEvenWhenEmpty) {
    EXPECT_EQ(object->get_ComandsList(3), "");
    const QStringList names = host.names();
    EXPECT_EQ(names.first(4), QStringList({"OnFirstProgress_Init", "OnSecondProgress_Init",
                                           "OnFirstProgress_Loop", "OnSecondProgress_Loop"}));
    EXPECT_EQ(names.last(2), QStringList({"OnFirstProgress_Complete", "OnSecondProgress_Complete"}));
    EXPECT_EQ(host.fired("OnSecondProgress_Init"), QStringList{"0|100|0"});
    EXPECT_EQ(host.fired("OnSecondProgress_Loop").last(2), QStringList({"99", "100"}));

    ASSERT_EQ(object->set_FirstProgressEvents(false, false, false, false), 0);
    ASSERT_EQ(object->set_SecondProgressEvents(false, false, true, false), 0);
    host.events.clear();
    EXPECT_TRUE(object->get_ComandsList(1).startsWith("receipt_NonFiscal_Open\r\n"));
    EXPECT_EQ(host.names(), QStringList{"OnSecondProgress_Complete"});
}

TEST_F(CommandByName, SurvivesASinkThatReconnectsWhileItRuns) {
    connect();
    host.once("OnReceiveAnswer", [&] {
        object->close_Connection();
        EXPECT_EQ(object->open_Connection(), 0);
    });
    device.next(56).refuse(-111016);
    EXPECT_EQ(object->execute_Command_ByName("Fiscal_Close"), -111016);
}

TEST(CommandInfo, LinesUpEveryParameterWithItsLimitsAndAllowedValues) {
    TCommandsItem command;
    command.setValue(255);
    command.GroupName = "config";
    command.iParams.push_back({.Name = "Mode",
                               .Value = "1",
                               .Properties = {.ValueType = TParameterType::ptInteger,
                                              .LowLimitValue = "1",
                                              .UpperLimitValue = "2",
                                              .EnumeratedValues = {{"1"}, {"2"}}}});
    command.oParams.push_back(
        {.Name = "Rate", .Properties = {.ValueType = TParameterType::ptRealForExchange}});

    EXPECT_EQ(describeCommand("Set_Mode", command),
              joinLines({
                  "Set_Mode:",
                  "   command.group.Name                            = config",
                  "   command.value.Dec                             = 255",
                  "   command.value.Hex                             = 000000FF",
                  "",
                  "   input.params.Count                            = 1",
                  "",
                  "      input.param[0].Name                        = Mode",
                  "      input.param[0].Value                       = 1",
                  "      input.param[0].ValueType                   = Integer",
                  "      input.param[0].Limitation.Value.Low        = 1",
                  "      input.param[0].Limitation.Value.Hi         = 2",
                  "      input.param[0].Limitation.Length.Min       = 1",
                  "      input.param[0].Limitation.Length.Max       = 255",
                  "      input.param[0].Enumeration.Count           = 2",
                  "         input.param[0].Enumeration[0].Value     = 1",
                  "         input.param[0].Enumeration[1].Value     = 2",
                  "",
                  "",
                  "   output.params.Count                           = 1",
                  "",
                  "      output.param[0].Name                       = Rate",
                  "      output.param[0].Value                      = ",
                  "      output.param[0].Limitation.Value.Low       = ",
                  "      output.param[0].Limitation.Value.Hi        = ",
                  "      output.param[0].Limitation.Length.Min      = 1",
                  "      output.param[0].Limitation.Length.Max      = 255",
                  "      output.param[0].Enumeration.Count          = 0",
                  "",
              }));
}

} // namespace
} // namespace vexo::test
