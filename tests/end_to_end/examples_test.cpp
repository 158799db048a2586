#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <gmock/gmock.h>

namespace vexo::test {
namespace {

using testing::HasSubstr;

class Example : public testing::TestWithParam<const char*>, protected Rig {
protected:
    Example() { device.linkAsComPort(1); }

    int run() {
        QProcess example;
        example.setProcessChannelMode(QProcess::MergedChannels);
        example.start(GetParam(), {});
        EXPECT_TRUE(example.waitForFinished(120'000));
        output = example.readAll().toStdString();
        return example.exitStatus() == QProcess::NormalExit ? example.exitCode() : -1;
    }

    std::string output;
};

TEST_P(Example, SellsAReceiptAndShowsEvents) {
    ASSERT_EQ(run(), 0) << output;

    EXPECT_THAT(output, HasSubstr("Connected to NS-22"));
    EXPECT_THAT(output, HasSubstr("Sent command 49"));
    EXPECT_THAT(output, HasSubstr("change 5.00"));
    EXPECT_EQ(device.state()->day.total(), 1500);
    EXPECT_TRUE(bus.engineEnds());
}

TEST_P(Example, StopsAtARefusedSale) {
    device.next(49).refuse(-111005);

    EXPECT_EQ(run(), 1);
    EXPECT_THAT(output, HasSubstr("Fiscal_Sale: error -111005"));
    EXPECT_TRUE(device.texts(53).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Example, testing::Values(VEXO_CPP_EXAMPLE, VEXO_PYTHON_EXAMPLE),
                         [](const auto& example) { return example.index == 0 ? "Cpp" : "Python"; });

TEST(Readme, ItsClientSellsAReceipt) {
    Rig rig;
    rig.device.linkAsComPort(1);
    const QString client = QString(contentsOf(VEXO_README)).section("```python", 1).section("```", 0, 0);

    QProcess python;
    python.start("/usr/bin/python3", {"-c", client});
    ASSERT_TRUE(python.waitForFinished(120'000));

    EXPECT_EQ(python.readAllStandardOutput(), "Sold\n") << python.readAllStandardError().toStdString();
    EXPECT_EQ(rig.device.state()->day.total(), 1500);
}

} // namespace
} // namespace vexo::test
