#include "tests/models/described_device.h"
#include "tests/simulator/simulator.h"
#include "tests/support/testing.h"

namespace vexo {
namespace {

class LinkedDevice : public testing::TestWithParam<TCommunicationType> {
protected:
    explicit LinkedDevice(const char* model) : simulator(model), device(model) {}

    void SetUp() override {
        device.setCommunicationType(GetParam());
        device.TCPIP.setPort(simulator.listen());
        simulator.linkAsComPort(device.RS232.port);
        device.connector()->exitByTimeValue = 60000;
        ASSERT_EQ(device.connector()->openConnection(), 0);
    }

    /// Gives the command's outputs.
    TIOParameters execute(const QString& name, const QList<std::pair<QString, QString>>& inputs = {}) {
        TCommandsItem& command = device.command(name);
        for (const auto& [parameter, value] : inputs)
            command.iParams.find(parameter)->Value = value;
        EXPECT_TRUE(command.Execute()) << name;
        EXPECT_EQ(device.commandCode(), 0) << name << ": " << device.errContainer->LastErrorMessage();
        return command.oParams;
    }

    /// The text of each output that is named.
    QStringList read(const QString& name, const QStringList& outputs,
                     const QList<std::pair<QString, QString>>& inputs = {}) {
        const TIOParameters answer = execute(name, inputs);
        QStringList values;
        for (const QString& output : outputs)
            values << answer.find(output)->Value;
        return values;
    }

    sim::Simulator simulator;
    test::DescribedDevice device;
};

class ReceiptTest : public LinkedDevice {
protected:
    ReceiptTest() : LinkedDevice("NS-22") {}
};

class ExchangeTest : public LinkedDevice {
protected:
    ExchangeTest() : LinkedDevice("NS-23") {}
};

TEST_P(ReceiptTest, AReceiptIsSoldByCommandNames) {
    execute("receipt_Fiscal_Open", {{"OpCode", "1"}, {"OpPwd", "7362"}, {"TillNumber", "1"}});
    EXPECT_TRUE(device.dd.LowLevel.get_sBytesState(2, 3));
    simulator.next(49).fail(sim::Fault::Damaged);
    execute("Fiscal_Sale", {{"PluName", "Pâine"},
                            {"TaxCd", "1"},
                            {"Price", "2.50"},
                            {"Quantity", "3.000"},
                            {"MeasureUnit", "buc"}});
    TIOParameters balance =
        execute("053_receipt_Fiscal_Total", {{"PaidMode", "0"}, {"input_Amount", "10.00"}});
    execute("Fiscal_Close");

    EXPECT_EQ(balance.find("Status")->Value, "R");
    EXPECT_EQ(balance.find("Amount")->Value, "2.50");
    EXPECT_EQ(simulator.commands(), (QList<int>{74, 48, 49, 53, 56}));
    EXPECT_EQ(simulator.state()->day.total(), 750);
    EXPECT_TRUE(simulator.paper().contains("Pâine")) << simulator.paper();
    EXPECT_FALSE(device.dd.LowLevel.get_sBytesState(2, 3));
}

// A fiscal receipt buys currency and an invoice sells it; the readings that share a command number are told
// apart by the report type that each sends.
TEST_P(ExchangeTest, CurrencyIsBoughtAndSoldByCommandNames) {
    const QList<std::pair<QString, QString>> cashier{{"OpCode", "1"}, {"OpPwd", "7362"}, {"TillNumber", "1"}};
    execute("Fiscal_Open", cashier);
    execute("receipt_ExchangeRegistration", {{"CurrName", "EUR"},
                                             {"ExchangeRate", "4.9750"},
                                             {"Multiplier", "1"},
                                             {"Quantity", "100.00"},
                                             {"CommissionType", "2"},
                                             {"CommissionValue", "5.00"}});
    execute("Total_Buying");
    execute("Fiscal_Close");
    execute("FiscalInvoice_Open", cashier + QList<std::pair<QString, QString>>{{"Invoice", "I"}});
    execute("receipt_ExchangeRegistration", {{"CurrName", "EUR"},
                                             {"ExchangeRate", "5.0250"},
                                             {"Multiplier", "1"},
                                             {"Quantity", "50.00"},
                                             {"CommissionType", "0"}});
    EXPECT_EQ(read("Total_Selling", {"Status", "Amount"}, {{"PaidMode", "0"}, {"input_Amount", "300.00"}}),
              (QStringList{"R", "48.75"}));
    execute("Fiscal_Close");

    EXPECT_EQ(read("Get_Daily_NumAndSumsOfBuys", {"Num", "Sum"}), (QStringList{"1", "492.50"}));
    EXPECT_EQ(read("Get_Daily_NumAndSumsOfSells", {"Num", "Sum"}), (QStringList{"1", "251.25"}));
    EXPECT_EQ(read("Get_Daily_NumAndSumsOfCommTax", {"num_Commissions_FromBuy", "sum_Commissions_FromBuy"}),
              (QStringList{"1", "5.00"}));
    EXPECT_EQ(read("Get_Currency", {"CurrB", "ComB", "CurrS", "ComS"}, {{"Nomenclature", "EUR"}}),
              (QStringList{"100.00", "5.00", "50.00", "0.00"}));
    EXPECT_EQ(read("Daily_Closure", {"ComB", "ComS"}), (QStringList{"5.00", "0.00"}));
    EXPECT_EQ(simulator.commands(), (QList<int>{74, 48, 49, 53, 56, 48, 49, 53, 56, 110, 110, 110, 88, 69}));
}

INSTANTIATE_TEST_SUITE_P(Link, ExchangeTest, testing::Values(TCommunicationType::ct_TCPIP),
                         [](const auto&) { return "Tcp"; });

INSTANTIATE_TEST_SUITE_P(Link, ReceiptTest,
                         testing::Values(TCommunicationType::ct_TCPIP, TCommunicationType::ct_RS232),
                         [](const auto& test) {
                             return test.param == TCommunicationType::ct_TCPIP ? "Tcp" : "Serial";
                         });

} // namespace
} // namespace vexo
