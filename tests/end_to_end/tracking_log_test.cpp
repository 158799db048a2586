// The tracking log is kept only in a plain file, and when it can't be written the engine says so once, with
// the reason, and goes on working.
#include "common/error_codes.h"
#include "server/engine_folders.h"
#include "tests/rig/rig.h"
#include "tests/support/special_files.h"
#include "tests/support/testing.h"

#include <QDir>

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

TEST_F(TrackingLog, TakesAndSavesANameWhoseLinksLeadToAFileYetToBeMade) {
    const QString folder = homePath("log");
    ASSERT_TRUE(QDir().mkpath(folder + "/kept"));
    ASSERT_EQ(engine.set_TrackingMode_Path(folder), err::none);
    ASSERT_EQ(engine.set_TrackingMode(true), err::none);
    const struct {
        const char* name;
        QStringList chain; // Each link leads to the next name; the last one is the file to be made.
    } cases[] = {
        {"one link", {"one.log", "kept/one.log"}},
        {"a chain", {"first.log", "mid.log", folder + "/kept/chained.log"}},
    };
    for (const auto& [name, chain] : cases) {
        SCOPED_TRACE(name);
        for (qsizetype link = 0; link + 1 < chain.size(); ++link)
            ASSERT_TRUE(QFile::link(chain[link + 1], folder + "/" + chain[link]));

        EXPECT_EQ(engine.set_TrackingMode_FileName(chain.first()), err::none);
        EXPECT_TRUE(
            contentsOf(settingsFilePath()).contains("Tracking_Mode_FileName=" + chain.first().toUtf8()));
        EXPECT_EQ(command(46), err::none);
        EXPECT_EQ(contentsOf(QDir(folder).filePath(chain.last())).count("\r\n"), 2);
        EXPECT_TRUE(QFileInfo(folder + "/" + chain.first()).isSymLink());
    }
}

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
    EXPECT_TRUE(bus.engineOutput().contains("\"" + log + "\" is not a regular file")) << bus.engineOutput();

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
