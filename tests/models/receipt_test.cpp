#include "tests/models/described_device.h"
#include "tests/simulator/simulator.h"
#include "tests/support/testing.h"

namespace vexo {
namespace {

class ReceiptTest : public testing::TestWithParam<TCommunicationType> {
protected:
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

    sim::Simulator simulator{"NS-22"};
    test::DescribedDevice device{"NS-22"};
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

INSTANTIATE_TEST_SUITE_P(Link, ReceiptTest,
                         testing::Values(TCommunicationType::ct_TCPIP, TCommunicationType::ct_RS232),
                         [](const auto& test) {
                             return test.param == TCommunicationType::ct_TCPIP ? "Tcp" : "Serial";
                         });

} // namespace
} // namespace vexo
