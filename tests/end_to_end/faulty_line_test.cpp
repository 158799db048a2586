#include "common/error_codes.h"
#include "tests/end_to_end/either_link.h"

#include <QHash>

#include <numeric>

namespace vexo::test {
namespace {

using sim::Fault;

/// A silence costs the engine's shortest time-out, a whole second, so silences are made rare.
sim::RandomFaults everyFault() {
    sim::RandomFaults random{.seed = 10, .rate = 0.1};
    const QList<Fault> all = std::exchange(random.faults, {});
    for (const Fault fault : all) {
        const bool silent = fault == Fault::Unheard || fault == Fault::NoAnswer || fault == Fault::CutShort;
        random.faults += QList<Fault>(silent ? 1 : 20, fault);
    }
    return random;
}

struct FaultyLine : EitherLink {
    /// Sells as a till would: after a failure it connects again, but never sends the sale a second time.
    int sell(const QString& name) {
        const int code = command(49, name + "\t1\t1.00\t1.000\t\t\t0\tbuc\t");
        for (int tries = 0; code != err::none && engine.open_Connection() != err::none; ++tries) {
            if (tries == 100)
                throw std::runtime_error("The engine no longer connects.");
        }
        return code;
    }

    /// Counts each name on the device, and fails on a sale that differs from what was sent.
    QHash<QString, int> timesSold() const {
        QHash<QString, int> times;
        const sim::LockedState state = device.state();
        for (const sim::Sale& sale : state->receipt.value().sales) {
            EXPECT_EQ(sale.total, 100) << sale.name.toStdString();
            ++times[sale.name];
        }
        return times;
    }
};

TEST_P(FaultyLine, OfTenThousandSalesNoneIsDoubledAndNoneReportedAsSoldIsMissing) {
    constexpr int sales = 10'000;
    const auto nameOf = [](int sale) { return QString("Sale %1").arg(sale); };
    ASSERT_EQ(command(48, "1\t7362\t1\t"), err::none);
    engine.put_read_TimeOutValue(1000);
    // Events would only make the run several times as long.
    engine.set_CommunicationEvents(false, false, false, false, false, false);
    engine.set_BehaviorOnOpenClose(false, false, false, false, false);
    device.setRandomFaults(everyFault());

    QList<int> codes;
    for (int sale = 0; sale < sales; ++sale)
        codes += sell(nameOf(sale));

    const QHash<QString, int> sold = timesSold();
    int failedYetSold = 0;
    int failedAndUnsold = 0;
    int executed = 0;
    for (int sale = 0; sale < sales; ++sale) {
        const int times = sold.value(nameOf(sale));
        executed += times;
        if (codes[sale] == err::none) {
            ASSERT_EQ(times, 1) << nameOf(sale) << " was reported as sold";
        } else {
            ASSERT_LE(times, 1) << nameOf(sale) << " failed with " << codes[sale];
            ++(times == 1 ? failedYetSold : failedAndUnsold);
        }
    }

    EXPECT_EQ(executed, std::accumulate(sold.cbegin(), sold.cend(), 0))
        << "the device sold what was not sent";

    // The run proves something only if it met both kinds of failure, and repeats saved most other sales.
    EXPECT_GT(failedYetSold, 0);
    EXPECT_GT(failedAndUnsold, 0);
    EXPECT_LT(failedYetSold + failedAndUnsold, sales / 10);
    std::cout << device.frames().size() << " frames, " << device.texts(90).size()
              << " openings; of the failed sales " << failedYetSold << " were executed and "
              << failedAndUnsold << " were not\n";
}

INSTANTIATE_TEST_SUITE_P(Over, FaultyLine, bothLinks(), testing::PrintToStringParamName());

} // namespace
} // namespace vexo::test
