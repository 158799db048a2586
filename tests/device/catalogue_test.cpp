#include "tests/device/device_fixture.h"

namespace vexo::test {
namespace {

using enum TParameterType;
using enum TParamCase;

class CatalogueTest : public DeviceTest {
protected:
    /// Takes a name, an optional note and a price; returns the code and a slip number.
    TCommandsItem& addSale() {
        device.add_DDCommand(sale, "receipt", "Fiscal_Sale", true);
        TCommandsItem* command = &device.dd.cmds.back();
        const auto add = [&](TParamCase list, const QString& name, const QString& value,
                             TParameterType type) {
            TFiscalDevice::add_DDParam(
                command, list,
                {.Name = name,
                 .Value = value,
                 .Delimiter = {.Value = "[TAB]"},
                 .Properties = {.ValueType = type, .CheckOptions = {TCheckParamOption::ParamType}}});
        };
        add(inputParam, "Name", "Bread", ptString);
        add(inputParam, "Note", "", ptString);
        add(inputParam, "Price", "12.50", ptRealForCurrency);
        TFiscalDevice::add_ErrorCode(command);
        add(outputParam, "Slip", "", ptInteger);
        return *command;
    }

    static QStringList valuesOf(const TIOParameters& parameters) {
        QStringList values;
        for (const TIOItem& parameter : parameters)
            values << parameter.Value;
        return values;
    }

    static QString namesOf(const TCommandsItem* command) {
        return command ? QStringList{command->HumanName, command->HumanName2, command->HumanName3}.join(' ')
                       : "none";
    }
};

TEST_F(CatalogueTest, ACommandJoinsItsInputsAndDealsOutTheAnswer) {
    connect();
    TCommandsItem& command = addSale();
    simulator.next(sale).answer("0\t5\t");
    device.delimitersList = {"5"};

    EXPECT_TRUE(device.findAndExecute("Fiscal_Sale"));
    EXPECT_EQ(simulator.texts(sale), QStringList{"Bread\t\t12.50\t"});
    EXPECT_EQ(valuesOf(command.oParams), (QStringList{"0", "5"}));
    EXPECT_EQ(device.delimitersList, QStringList{"\t"});

    simulator.next(sale).answer("-100003\t6\t");
    EXPECT_TRUE(device.findAndExecute(sale, 0, 0));
    EXPECT_EQ(valuesOf(command.oParams), (QStringList{"-100003", ""}));
}

TEST_F(CatalogueTest, AnInputThatFailsItsCheckOrWouldShiftTheFieldsIsNotSent) {
    connect();
    TCommandsItem& command = addSale();
    command.iParams.find("Name")->Value = "Bread\t\t0.01";
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(code(), err::invalidParameter);

    command.iParams.find("Name")->Value = "Bread[TAB][TAB]0.01";
    device.dd.setCountry(TSCountries::Georgia);
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(code(), err::invalidParameter);

    command.iParams.find("Name")->Value = "Bread, white";
    command.iParams.find("Price")->Value = "12,50";
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(code(), err::inputNotReal);

    command.CheckInput = false;
    command.Execute();
    EXPECT_EQ(simulator.texts(sale), QStringList{"Bread, white\t\t12.50\t"});
}

TEST_F(CatalogueTest, TheOutputCheckCanFailACommandButNotRescueIt) {
    connect();
    TCommandsItem& command = addSale();
    command.CheckOutput = true;
    simulator.next(sale).answer("0\tfive\t");
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(code(), err::outputNotInteger);

    simulator.next(sale).answer("0\t5\t");
    simulator.setStatusBit(2, 0);
    device.dd.LowLevel.set_sBytesCheckingForAll(2, 0, true);
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(command.oParams.find("Slip")->Value, "5");
}

TEST_F(CatalogueTest, ACommandRunFromItsOwnEventsLeavesTheOuterCallItsOutputs) {
    connect();
    TCommandsItem& command = addSale();
    simulator.every(sale).answer("0\t7\t");
    simulator.next(sale).refuse(-111005);
    simulator.next(sale).busy(1);
    device.OnWait = [&](quint8) { EXPECT_FALSE(command.Execute()); };
    device.OnStatusChange = [&] {
        device.OnStatusChange = nullptr;
        EXPECT_TRUE(command.Execute());
    };

    EXPECT_TRUE(command.Execute());

    EXPECT_EQ(simulator.texts(sale).size(), 2);
    EXPECT_EQ(valuesOf(command.oParams), (QStringList{"-111005", ""}));
}

TEST_F(CatalogueTest, ACommandSurvivesAHandlerThatEmptiesTheCatalogue) {
    connect();
    addSale();
    simulator.next(sale).answer("0\t7\t");
    device.OnStatusChange = [this] { device.clear_DDCommands(); };
    EXPECT_TRUE(device.findAndExecute("Fiscal_Sale"));
    EXPECT_EQ(code(), 0);
}

TEST_F(CatalogueTest, CommandsAreNamedAfterNumberGroupAndNameAndFoundInOrder) {
    device.add_DDCommand(5, "display", "Clear", true);
    device.add_DDCommand(43, 1, 2, "config", "Set_Lines", true);
    device.add_DDCommand(107, "items", "Set_Lines", false);
    device.add_DDCommand(38, 1, 0);

    EXPECT_EQ(namesOf(device.find("display_Clear")), "05_display_Clear display_Clear display_Clear");
    EXPECT_EQ(namesOf(device.find("Set_Lines")), "043_config_Set_Lines config_Set_Lines Set_Lines");
    EXPECT_EQ(namesOf(device.findBy_HumanName_2("items_Set_Lines")),
              "107_items_Set_Lines items_Set_Lines Set_Lines");
    EXPECT_EQ(namesOf(device.find(38, 1, 0)), "command38Variant1Version0  ");
    EXPECT_FALSE(device.findAndExecute("set_lines"));
    EXPECT_EQ(code(), err::commandNotFoundByName);
    EXPECT_FALSE(device.findAndExecute(43, 1, 0));
    EXPECT_EQ(code(), err::commandNotFoundByValues);
}

TEST_F(CatalogueTest, VariableReadsAndWritesAreNumberedApart) {
    device.add_Read_255_ErrCode("Old", 0, ptString, "", "", true);
    device.clear_DDCommands();
    device.add_Read_255_ErrCode_ex01(true, "info", "A", -1, ptInteger, "0", "9");
    device.add_Read_255_ErrStatus("B", 3, ptString, "", "", true);
    EXPECT_FALSE(device.add_Write_255_ErrCode_ex01(true, "config", "A", -1, "", {}));
    device.add_Write_255_ErrStatus("A", 0, "", {});
    device.add_Write_255_ErrCode_ex01(true, "config", "B", 0, "x", {});

    EXPECT_EQ(namesOf(device.find(255, 1, 0)), "255_info_Get_A info_Get_A Get_A");
    EXPECT_EQ(namesOf(device.find(255, 2, 0)), "command255Variant2Version0 read_B ");
    EXPECT_EQ(namesOf(device.find(255, 1, 1)), "command255Variant1Version1 write_A ");
    EXPECT_EQ(namesOf(device.find(255, 2, 1)), "255_config_Set_B config_Set_B Set_B");
    QStringList requests;
    for (TCommandsItem& command : device.dd.cmds)
        requests << (command.Prepare() ? command.iString : "refused");
    EXPECT_EQ(requests, (QStringList{"A\t\t\t", "B\t3\t\t", "A\t\t\t", "B\t\tx\t"}));
}

TEST_F(CatalogueTest, AnAllowedValueGoesOnlyToTheParameterJustAdded) {
    TCommandsItem& command = addSale();
    EXPECT_FALSE(TFiscalDevice::add_EnumValue(&command, inputParam, "Name", "x"));
    EXPECT_TRUE(TFiscalDevice::add_EnumValue(&command, inputParam, "Price", "1.00"));
    EXPECT_EQ(command.iParams.back().Properties.EnumeratedValues.size(), 1);
}

TEST_F(CatalogueTest, AnAssignedDescriptionSendsThroughItsOwnEngine) {
    connect();
    addSale();
    {
        TFiscalDevice other;
        other.dd.Assign(device.dd);
        device.dd.Assign(other.dd);
    }
    EXPECT_TRUE(device.findAndExecute("049_receipt_Fiscal_Sale"));
}

TEST_F(CatalogueTest, APropertysValueDecidesItsTable) {
    for (const char* value : {"0", "false", "TRUE", "1.5", "", "text"})
        device.opos_AddProperties(1, "Name", value, "1.3", TMayUseAfter::mua_Open, TRWType::rwt_ReadOnly);
    const TProps& tables = device.OPOS.Props;
    EXPECT_EQ(tables.iValues.size(), 1);
    EXPECT_EQ(tables.sValues.size(), 2);
    ASSERT_EQ(tables.bValues.size(), 3);
    EXPECT_TRUE(!tables.bValues[0].Value && tables.bValues[1].Value && tables.bValues[2].Value);
}

} // namespace
} // namespace vexo::test
