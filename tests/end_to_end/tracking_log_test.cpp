#include "common/error_codes.h"
#include "tests/rig/rig.h"
#include "tests/support/special_files.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

struct TrackingLog : testing::Test, ConnectedRig {};

TEST_F(TrackingLog, IsKeptOnlyInAPlainFile) {
    const QStringList paths = makeSpecialFiles(homePath("log"));
    ASSERT_EQ(engine.set_TrackingMode_Path(homePath("log")), err::none);
    ASSERT_EQ(engine.set_TrackingMode(true), err::none);
    for (const QString& path : paths) {
        const QString kind = kindOf(path);
        EXPECT_EQ(engine.set_TrackingMode_FileName(path.section('/', -1)), err::general) << kind;
        // The name holds all the same, and the entries of this command are not written.
        EXPECT_EQ(command(46), err::none);
        EXPECT_EQ(kindOf(path), kind);
    }
    EXPECT_TRUE(bus.engineOutput().contains("The tracking log is not written"));

    EXPECT_EQ(engine.set_TrackingMode_FileName("plain.log"), err::none);
    EXPECT_EQ(command(46), err::none);
    EXPECT_EQ(contentsOf(homePath("log/plain.log")).count("\r\n"), 2);
}

} // namespace
} // namespace vexo::test
