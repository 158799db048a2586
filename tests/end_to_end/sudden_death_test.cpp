// A client, the engine or the device dies at the worst moment.
#include "client/call_error.h"
#include "common/error_codes.h"
#include "server/engine_folders.h"
#include "tests/end_to_end/either_link.h"
#include "tests/end_to_end/progress_rig.h"
#include "tests/end_to_end/raw_client.h"

#include <QDir>

namespace vexo::test {
namespace {

using Files = QMap<QString, QByteArray>;

Files filesIn(const QString& folder) {
    Files files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(file.fileName(), contentsOf(file.filePath()));
    return files;
}

struct SuddenDeath : EitherLink {
    SuddenDeath() {
        device.state()->taxArchive.files = {{"a", "a.p7b", downloaded["a.p7b"]},
                                            {"b", "b.p7b", downloaded["b.p7b"]}};
        putFile(downloads + "/b.p7b", "of yesterday");
        engine.set_Download_Path(downloads);
    }

    /// The save breaks off after `size` bytes. A new engine must then get the port, which the dead one held.
    void killEngineInSave(qint64 size, const std::function<void()>& save) {
        bus.killEngineOnceAFileReaches(size);
        EXPECT_THROW(save(), client::CallError);
        EXPECT_TRUE(bus.engineEnds());
        engine.Disconnect();
    }

    const QString downloads = homePath("anaf");
    const Files downloaded{{"a.p7b", sampleBytes(5'000)}, {"b.p7b", sampleBytes(50'000)}};
    const Files brokenOff{{"a.p7b", downloaded["a.p7b"]}, {"b.p7b", "of yesterday"}};
};

TEST_P(SuddenDeath, OfAClientInADownloadLeavesWholeFilesAndNoStuckEngine) {
    engine.close_Connection();
    RawClient victim;
    ASSERT_EQ(victim.result("open_Connection"), err::none);
    victim.advise();
    sim::Hold hold = device.next(128).after(14).hold();
    victim.send("download_ANAF_ZRange");
    ASSERT_TRUE(eventually([&] { return hold.reached(); }));
    ASSERT_EQ(filesIn(downloads), brokenOff);

    victim.vanish();
    hold.release();
    engine.Disconnect();

    EXPECT_TRUE(bus.engineEnds());
    const Files left = filesIn(downloads);
    EXPECT_TRUE(left == brokenOff || left == downloaded) << left.keys().join(' ');
    ASSERT_EQ(engine.open_Connection(), err::none);
    EXPECT_EQ(engine.download_ANAF_ZRange(), err::none);
    EXPECT_EQ(filesIn(downloads), downloaded);
}

TEST_P(SuddenDeath, OfTheEngineInADownloadLeavesTheOldFileAndNoOther) {
    killEngineInSave(20'000, [this] { engine.download_ANAF_ZRange(); });
    EXPECT_EQ(filesIn(downloads), brokenOff);

    connect();
    EXPECT_EQ(engine.download_ANAF_ZRange(), err::none);
    EXPECT_EQ(filesIn(downloads), downloaded);
}

TEST_P(SuddenDeath, OfTheEngineWhileItSavesLeavesTheOldSettings) {
    const QString folder = QFileInfo(settingsFilePath()).path();
    const Files before = filesIn(folder);

    killEngineInSave(500, [this] { engine.set_Download_Path(homePath()); });

    EXPECT_EQ(filesIn(folder), before);
    EXPECT_EQ(engine.open_Connection(), err::none);
    EXPECT_EQ(QDir(engine.download_Path()), QDir(downloads));
}

TEST_P(SuddenDeath, OfTheEngineWhileItLogsASaleLeavesTheOldLogAndTheSaleSoldOnce) {
    ASSERT_EQ(engine.set_TrackingMode(true), err::none);
    ASSERT_EQ(command(48, "1\t7362\t1\t"), err::none);
    const Files before = filesIn(defaultTrackingFolder());
    ASSERT_EQ(before.size(), 1);

    killEngineInSave(before.first().size() / 2,
                     [this] { command(49, "Milk\t1\t5.50\t1.000\t\t\t0\tbuc\t"); });

    EXPECT_EQ(filesIn(defaultTrackingFolder()), before);
    ASSERT_EQ(engine.open_Connection(), err::none);
    EXPECT_EQ(command(53, "0\t\t"), err::none);
    EXPECT_EQ(command(56), err::none);
    EXPECT_EQ(device.state()->day.total(), 550);
}

TEST_P(SuddenDeath, OfTheDeviceInASaleFailsItAndTheReceiptCanBeFinishedLater) {
    const QString sale = "Milk\t1\t5.50\t1.000\t\t\t0\tbuc\t";
    ASSERT_EQ(command(48, "1\t7362\t1\t"), err::none);
    const sim::Hold hold = device.next(49).hold();
    engine.OnWait = [this](auto) { device.unplug(); };

    const int code = command(49, sale);
    EXPECT_NE(code, err::none);
    EXPECT_EQ(engine.lastError_Code(), code);
    EXPECT_EQ(command(49, sale), err::inputOutput);
    EXPECT_FALSE(engine.connected_ToDevice());
    EXPECT_NE(engine.open_Connection(), err::none);

    engine.OnWait = nullptr;
    connect();
    EXPECT_TRUE(engine.get_SBit_State(2, 3)) << "the receipt is still open";
    EXPECT_EQ(command(53, "0\t\t"), err::none);
    EXPECT_EQ(command(56), err::none);
    EXPECT_EQ(device.state()->day.total(), 550);
}

TEST_P(SuddenDeath, TheNextEngineRemovesWhatAnInterruptedSaveLeftAndNothingElse) {
    ASSERT_EQ(engine.set_TrackingMode(true), err::none);
    engine.Disconnect();
    ASSERT_TRUE(bus.engineEnds());
    const QString settings = QFileInfo(settingsFilePath()).path();
    const QString log = defaultTrackingFolder();
    const QStringList kept = {settings + "/settings.ini.backup", settings + "/settings.ini.saving-Ab3dE",
                              settings + "/settings.ini.kpnhDF", settings + "/readme.txt.saving-Ab3dE9",
                              log + "vexo_Log.txt.backup"};
    const QStringList leftovers = {settings + "/settings.ini.saving-Ab3dE9",
                                   log + "vexo_Log.txt.saving-q0Wz7P"};
    for (const QString& file : kept + leftovers)
        putFile(file, "[vexo_COMServer]\r\n");

    connect();
    EXPECT_EQ(command(46), err::none);

    for (const QString& file : leftovers)
        EXPECT_FALSE(QFile::exists(file)) << file;
    for (const QString& file : kept)
        EXPECT_TRUE(QFile::exists(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(Over, SuddenDeath, bothLinks(), testing::PrintToStringParamName());

} // namespace
} // namespace vexo::test
