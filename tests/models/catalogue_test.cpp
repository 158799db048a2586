#include "common/error_codes.h"
#include "tests/models/described_device.h"
#include "tests/support/testing.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace vexo::test {
namespace {

constexpr int variableCommand = 255;

QString namesOf(const TIOParameters& parameters) {
    QStringList names;
    for (const TIOItem& parameter : parameters)
        names << parameter.Name;
    return names.join(',');
}

TEST(Catalogue, EveryModelHasItsNumberOfCommandsWritesAndReads) {
    const struct {
        std::vector<const char*> models;
        std::array<int, 3> counts;
    } cases[] = {
        {{"KT-41", "KT-42", "KT-61", "KT-71", "KT-72", "RV-11", "RV-12", "RV-14", "NS-24", "NS-48"},
         {99, 75, 113}},
        {{"KT-31", "KT-32"}, {99, 74, 113}},
        {{"NS-22", "HQ-19"}, {99, 73, 110}},
        {{"NS-36", "NS-64", "GZ-43"}, {99, 65, 101}},
        {{"NS-17"}, {99, 64, 101}},
        {{"NS-23"}, {82, 65, 101}},
        {{"NS-37"}, {82, 57, 93}},
        {{"NS-18"}, {82, 56, 92}},
    };
    std::size_t entries = 0;
    for (const auto& expected : cases) {
        for (const char* model : expected.models) {
            const DescribedDevice device(model);
            std::array<int, 3> counts{};
            for (const TCommandsItem& command : device.dd.cmds)
                ++counts[command.Value() != variableCommand ? 0 : command.Version() == 1 ? 1 : 2];
            EXPECT_EQ(counts, expected.counts) << model;
            entries += device.dd.cmds.size();
        }
    }
    EXPECT_EQ(entries, 5775U);
}

TEST(Catalogue, NoNameStandsForTwoCommandsAndEveryAnswerBeginsWithTheErrorCode) {
    for (const Model& model : allModels()) {
        const DescribedDevice device(model.name);
        QSet<QString> taken;
        for (const TCommandsItem& command : device.dd.cmds) {
            const QSet<QString> names{command.HumanName, command.HumanName2, command.HumanName3};
            EXPECT_FALSE(taken.intersects(names)) << model.name << ' ' << command.HumanName;
            taken += names;
            EXPECT_EQ(namesOf(command.oParams).split(',').lastIndexOf("ErrorCode"), 0)
                << model.name << ' ' << command.HumanName;
        }
    }
}

TEST(Catalogue, DefaultsAndListedValuesPassTheirOwnChecks) {
    for (const Model& model : allModels()) {
        DescribedDevice device(model.name);
        for (const TCommandsItem& command : device.dd.cmds) {
            for (const TIOItem& input : command.iParams) {
                TEnumeratedValues offered = input.Properties.EnumeratedValues;
                if (!input.Value.isEmpty())
                    offered.push_back({input.Value});
                for (const TEnumeratedListItem& value : offered) {
                    EXPECT_EQ(device.check(command.HumanName, input.Name, value.Value), 0)
                        << model.name << ' ' << command.HumanName << ' ' << input.Name;
                }
            }
        }
    }
}

TEST(Catalogue, FieldsGoOutInOrderWithTheirDefaults) {
    const struct {
        const char* model;
        const char* command;
        std::vector<std::pair<const char*, const char*>> inputs;
        const char* data;
    } cases[] = {
        {"KT-71",
         "Fiscal_Sale",
         {{"PluName", "Paine"}, {"TaxCd", "1"}, {"Price", "-2.50"}, {"MeasureUnit", "buc"}},
         "Paine|1|-2.50|1.000|0|0.00|0|buc|"},
        {"KT-71", "Fiscal_Subtotal", {}, "0|0|0|0.00|"},
        {"KT-71", "display_LowerLine", {}, "|"},
        {"KT-71", "FM_ByDates_NextLine", {}, "3|||"},
        {"KT-71", "report_Departments", {}, "D|"},
        {"KT-71", "Get_EcrConnectedCashReport ", {}, "EcrConnectedCashReport |0||"},
        {"HQ-19", "Del_ItemsInRange", {{"First_PLU", "7"}}, "D|7|3000|"},
        {"NS-36", "Set_BackFeedSteps", {}, "BackFeedSteps||0|"},
        {"NS-23",
         "receipt_ExchangeRegistration",
         {{"CurrName", "EUR"}, {"ExchangeRate", "4.9750"}, {"Multiplier", "1"}},
         "EUR|4.9750|1|1.00|0|0.00|"},
        {"NS-23", "Total_Buying", {}, ""},
        {"NS-18", "report_Currency", {}, "D|"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.command);
        DescribedDevice device(expected.model);
        TCommandsItem& command = device.command(expected.command);
        for (const auto& [name, value] : expected.inputs)
            command.iParams.find(name)->Value = value;
        EXPECT_TRUE(command.Prepare());
        EXPECT_EQ(command.iString.replace('\t', '|'), expected.data);
    }
}

struct Limit {
    const char* model;
    const char* command;
    const char* input;
    int last;
};

TEST(Catalogue, TextsAreAsWideAsTheModelPrints) {
    const Limit widths[] = {
        {"KT-71", "Print_Fiscal_Text", "TextData", 42},
        {"RV-11", "Print_Fiscal_Text", "TextData", 42},
        {"NS-22", "Print_Fiscal_Text", "TextData", 64},
        {"RV-11", "Set_Footer", "Value", 64},
        {"RV-14", "Set_Footer", "Value", 42},
        {"NS-17", "Set_ServMessage", "Value", 42},
        {"NS-18", "Set_HeaderLines_Buffer", "Data", 42},
        {"NS-37", "Set_HeaderLines_Buffer", "Data", 64},
        {"NS-17", "Set_HeaderLines_Buffer", "Data", 42},
        {"HQ-19", "Print_NonFiscal_Text", "TextData", 64},
        {"HQ-19", "Set_Footer", "Value", 64},
        {"NS-36", "AirPortFiscal_Open", "ClientSurname", 20},
        {"NS-36", "AirPortFiscal_Open", "DocID", 15},
        {"NS-18", "Print_Fiscal_Text", "TextData", 42},
        {"NS-23", "Set_Footer", "Value", 64},
    };
    for (const Limit& width : widths) {
        SCOPED_TRACE(testing::Message() << width.model << ' ' << width.command);
        DescribedDevice device(width.model);
        EXPECT_EQ(device.check(width.command, width.input, QString(width.last, 'x')), 0);
        EXPECT_EQ(device.check(width.command, width.input, QString(width.last + 1, 'x')), err::inputTooLong);
    }
}

TEST(Catalogue, NumbersReachAsFarAsTheModelAllows) {
    const Limit highest[] = {
        {"KT-71", "Fiscal_ItemSale", "PluCode", 100000},
        {"NS-17", "report_PLU", "LastPLU", 200000},
        {"HQ-19", "Set_Item", "input_PLU", 3000},
        {"KT-71", "Set_Item", "PriceType", 3},
        {"NS-22", "Set_Item", "PriceType", 2},
        {"KT-71", "Search_Documents_ByDate", "DocumentType", 4},
        {"KT-32", "Search_Documents_ByDate", "DocumentType", 5},
        {"NS-18", "Set_PrintColumns", "Value", 42},
        {"NS-23", "Set_PrintColumns", "Value", 64},
        {"HQ-19", "Set_PrintColumns", "Value", 64},
        {"HQ-19", "Set_Item", "PriceType", 2},
        {"NS-36", "Set_BackFeedSteps", "Value", 999},
        {"NS-36", "AirPortFiscal_Open", "DocType", 2},
        {"NS-22", "Set_DsblKeyDateTime", "Value", 1},
    };
    const Limit lowest[] = {
        {"HQ-19", "Fiscal_ItemSale", "PluCode", -3000}, {"NS-22", "Set_PrintColumns", "Value", 42},
        {"NS-64", "Set_PrintColumns", "Value", 48},     {"NS-36", "Set_PrintColumns", "Value", 48},
        {"HQ-19", "Set_PrintColumns", "Value", 42},
    };
    const auto expectEnd = [](const Limit& limit, int step, int refusal) {
        SCOPED_TRACE(testing::Message() << limit.model << ' ' << limit.command);
        DescribedDevice device(limit.model);
        EXPECT_EQ(device.check(limit.command, limit.input, QString::number(limit.last)), 0);
        EXPECT_EQ(device.check(limit.command, limit.input, QString::number(limit.last + step)), refusal);
    };
    for (const Limit& limit : highest)
        expectEnd(limit, 1, err::inputIntegerTooHigh);
    for (const Limit& limit : lowest)
        expectEnd(limit, -1, err::inputIntegerTooLow);
}

TEST(Catalogue, AnInputIsCheckedOnlyForWhatItsRowAsks) {
    const struct {
        const char* model;
        const char* command;
        const char* input;
        const char* value;
        int code;
    } cases[] = {
        {"NS-23", "Set_OperatorPassword", "OldPassword", "", 0},
        {"NS-23", "Set_OperatorPassword", "NewPassword", "", err::inputMissing},
        {"NS-18", "Daily_Closure", "ReportType", "D", err::inputNotInList},
        {"NS-37", "receipt_ExchangeRegistration", "ExchangeRate", "99999.9999", 0},
        {"NS-37", "receipt_ExchangeRegistration", "ExchangeRate", "100000.0000", err::inputCurrencyTooHigh},
        {"NS-37", "receipt_ExchangeRegistration", "ExchangeRate", "-1.0000", 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.model << ' ' << expected.input << ' ' << expected.value);
        DescribedDevice device(expected.model);
        EXPECT_EQ(device.check(expected.command, expected.input, expected.value), expected.code);
    }
}

TEST(Catalogue, SomeCommandsBelongToSomeModelsOnly) {
    const struct {
        const char* command;
        const char* with;
        const char* without;
    } cases[] = {
        {"255_config_Set_FpComBaudRate", "KT-71", "KT-31"},
        {"255_config_Set_DsblKeyJournal", "HQ-19", "NS-36"},
        {"255_config_Set_BackFeedSteps", "NS-37", "NS-23"},
        {"255_info_Get_PYxx_Pgm", "NS-24", "NS-17"},
        {"255_info_Get_EcrConnectedDeptReport", "NS-37", "NS-23"},
        {"255_config_Set_EcrConnectedDeptReport", "NS-64", "NS-37"},
        {"255_info_Get_nFBonDailyCount  ", "NS-18", "NS-17"},
        {"255_info_Get_nFBonDailyCount ", "NS-17", "NS-18"},
        {"255_receipt_Set_ForeignPrint", "NS-64", "NS-37"},
        {"069_report_ECR", "NS-64", "NS-23"},
        {"111_report_PLU", "GZ-43", "NS-18"},
        {"049_receipt_Fiscal_Sale", "NS-22", "NS-23"},
        {"107_items_Set_Item", "NS-17", "NS-18"},
        {"088_info_Get_Currency", "NS-18", "NS-17"},
        {"129_report_UserPeriodic", "NS-37", "NS-36"},
    };
    for (const auto& expected : cases) {
        EXPECT_NE(DescribedDevice(expected.with).find(expected.command), nullptr) << expected.command;
        EXPECT_EQ(DescribedDevice(expected.without).find(expected.command), nullptr) << expected.command;
    }
}

TEST(Catalogue, OnlyTheAirportReceiptOfAnAirportPrinterTakesTheTraveller) {
    const QString invoice = "OpCode,OpPwd,TillNumber,Invoice,ClientTAXN";
    DescribedDevice device("GZ-43");
    EXPECT_EQ(namesOf(device.command("FiscalInvoice_Open").iParams), invoice);
    EXPECT_EQ(namesOf(device.command("AirPortFiscal_Open").iParams),
              invoice + ",AirPortID,ClientName,ClientSurname,DocType,DocID");
    device.describeAs("NS-64");
    EXPECT_EQ(namesOf(device.command("AirPortFiscal_Open").iParams), invoice + ",AirPortID");
}

TEST(Catalogue, VariableEntriesAreNumberedAcrossTheGroups) {
    const struct {
        const char* model;
        const char* entry;
        int variant;
    } cases[] = {
        {"KT-71", "Get_BkLight_AutoOff", 14},
        {"KT-71", "Get_FpComBaudRate", 17},
        {"KT-71", "Get_DecimalPoint", 113},
        {"KT-71", "Set_other_text", 16},
        {"KT-71", "Set_LAN_SecDNS", 75},
        {"NS-22", "Set_DsblKeyZreport", 16},
        {"NS-22", "Get_DsblKeyCancelReceipt", 106},
        {"NS-23", "Set_EcrConnectedCurrReport", 13},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(DescribedDevice(expected.model).command(expected.entry).Variant(), expected.variant)
            << expected.entry;
}

TEST(Catalogue, EntriesThatAModelAddsOrLacksLeaveTheOthersInPlace) {
    const struct {
        const char* model;
        std::vector<const char*> run;
    } cases[] = {
        {"KT-71", {"Set_AutoPowerOff", "Set_EcrMidnightWarning", "Set_CurrNameLocal"}},
        {"NS-22", {"Get_EJNumber", "Get_DsblKeyZreport"}},
        {"NS-22", {"Get_DsblKeyCancelReceipt", "Get_ProfileType"}},
        {"NS-22", {"Set_other_text", "Set_DsblKeyZreport"}},
        {"NS-22", {"Set_DsblKeyCancelReceipt", "Set_FpComBaudRate"}},
        {"NS-36", {"Get_EJNumber", "Get_ProfileType"}},
        {"NS-36", {"Set_AutoPaperCutting", "Set_BackFeedSteps", "Set_PaperCuttingType"}},
        {"NS-17", {"Get_EcrMode", "Get_CurrNameLocal"}},
        {"NS-17", {"Get_PayNamePgmbl", "Get_ServMessage"}},
        {"NS-17", {"Set_AutoPowerOff", "Set_CurrNameLocal"}},
        {"NS-17", {"Set_PayNamePgmbl", "Set_ServMessage"}},
    };
    for (const auto& expected : cases) {
        const DescribedDevice device(expected.model);
        QStringList names;
        for (const TCommandsItem& command : device.dd.cmds)
            names << command.HumanName3;
        const QStringList run(expected.run.begin(), expected.run.end());
        const auto at = std::search(names.begin(), names.end(), run.begin(), run.end());
        EXPECT_NE(at, names.end()) << expected.model << ' ' << run.join(' ').toStdString();
    }
}

TEST(Catalogue, OnlyTheIdleModeIsHiddenFromClients) {
    const DescribedDevice device("KT-71");
    QStringList hidden;
    for (const TCommandsItem& command : device.dd.cmds) {
        if (!command.VisibleForExport)
            hidden << command.HumanName3;
    }
    EXPECT_EQ(hidden.join(' '), "Get_RegModeOnIdle Set_RegModeOnIdle");
}

} // namespace
} // namespace vexo::test
