// The tracking log can't be written: the engine says so once, with the reason, and goes on working.
#include "common/error_codes.h"
#include "server/engine_folders.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QDir>

namespace vexo::test {
namespace {

struct TrackingLogFailure : testing::Test, ConnectedRig {
    TrackingLogFailure() { EXPECT_EQ(engine.set_TrackingMode(true), err::none); }

    /// A folder where the file should be can't be replaced by one.
    void spoil() const { ASSERT_TRUE(QFile::remove(log) && QDir().mkdir(log)); }
    void mend() const { ASSERT_TRUE(QDir().rmdir(log)); }

    qsizetype reports() const { return bus.engineOutput().count("The tracking log is not written"); }

    const QString log = defaultTrackingFolder() + "vexo_Log.txt";
};

TEST_F(TrackingLogFailure, IsReportedOnceForEachSpellWithItsReason) {
    ASSERT_EQ(command(46), err::none);
    spoil();
    for (int sale = 0; sale < 3; ++sale)
        EXPECT_EQ(command(46), err::none);
    EXPECT_EQ(reports(), 1);
    EXPECT_TRUE(bus.engineOutput().contains("\"" + log + "\". Is a directory")) << bus.engineOutput();

    mend();
    EXPECT_EQ(command(46), err::none);
    EXPECT_TRUE(QFileInfo(log).isFile());
    EXPECT_EQ(reports(), 1);

    spoil();
    EXPECT_EQ(command(46), err::none);
    EXPECT_EQ(reports(), 2);
}

} // namespace
} // namespace vexo::test
