#include "common/error_codes.h"
#include "tests/front/reports/reports_rig.h"
#include "tests/front/transfers/file_manager.h"

#include <QFile>
#include <QProgressBar>

namespace vexo::test {
namespace {

class TaxDownloadPage : public testing::Test, public ReportsRig {
protected:
    TaxDownloadPage() { goTo("Anaf download"); }

    static QString whyNoFileIn(const QString& folder) {
        QFile file(folder + "written");
        EXPECT_FALSE(file.open(QIODevice::WriteOnly));
        return file.errorString();
    }

    client::TCFD_VEXO& frontsEngine = dataM.link.CSFP_ROU;
    FileManager fileManager;
};

TEST_F(TaxDownloadPage, FetchesARangeOfZReportsAndPutsTheEventSwitchesBack) {
    frontsEngine.set_CommunicationEvents(true, false, true, false, true, false);
    frontsEngine.set_SecondProgressEvents(false, true, false, false);
    EXPECT_FALSE(isEnabled("chbx_DST"));
    saveWith("btn_Download");
    EXPECT_EQ(savedFiles(), (QStringList{"4000000001_Z0001.p7b", "4000000001_Z0002.p7b"}));
    EXPECT_EQ(contentsOf(folder + "/4000000001_Z0002.p7b"), device.state()->taxArchive.files[1].contents);
    EXPECT_EQ(fileManager.opened, QStringList{folder + '/'});
    EXPECT_EQ(takeMessages(), QStringList{"Download complete. Files written to " + folder + "/: 2"});

    EXPECT_TRUE(frontsEngine.active_OnSendCommand() && frontsEngine.active_OnReceiveAnswer());
    EXPECT_FALSE(frontsEngine.active_OnWait() || frontsEngine.active_OnStatusChange());
    EXPECT_FALSE(frontsEngine.active_OnSecondProgress_Init());
}

TEST_F(TaxDownloadPage, FetchesAPeriod) {
    choose("cbx_RangeType", "Date and time");
    EXPECT_FALSE(isEnabled("ed_StartZReport"));
    tick("chbx_OpenFolderAfterDownload", false);
    pick("dtp_StartDate", "dtp_StartTime", "2024-03-06 09:30:00");
    pick("dtp_EndDate", "dtp_EndTime", "2024-03-07 08:00:05");
    saveWith("btn_Download");
    EXPECT_EQ(savedFiles(), QStringList{"4000000001_Z0002.p7b"});
    EXPECT_TRUE(fileManager.opened.isEmpty());

    device.clearRecords();
    tick("chbx_DST");
    pick("dtp_StartDate", "dtp_StartTime", "2000-01-02 03:04:05");
    saveWith("btn_Download");
    EXPECT_EQ(device.texts(128).value(0), "0\t02-01-2000 03:04:05 DST\t07-03-24 08:00:05 DST\t");
}

TEST_F(TaxDownloadPage, EachAttemptReportsOnlyItsOwnFailure) {
    paths = {putFile(homePath("file"), "") + "/below"};
    click("btn_Download");
    EXPECT_EQ(takeMessages(),
              QStringList{messageOf(err::folderAccessDenied) + "\r\n" + dataM.errMsg.msgNoFileKept});
    type("ed_EndZReport", "");
    saveWith("btn_Download");
    EXPECT_EQ(takeMessages().size(), 1);
    EXPECT_TRUE(fileManager.opened.isEmpty());

    click("btn_Download");
    EXPECT_EQ(takeMessages(), QStringList{});
    EXPECT_TRUE(fileManager.opened.isEmpty());
    EXPECT_TRUE(device.texts(128).isEmpty());
}

TEST_F(TaxDownloadPage, SaysWhichAskedForReportsTheDeviceHasNotAndRefusesAReversedRange) {
    type("ed_StartZReport", "2");
    type("ed_EndZReport", "5");
    saveWith("btn_Download");
    EXPECT_EQ(savedFiles(), QStringList{"4000000001_Z0002.p7b"});
    EXPECT_EQ(takeMessages(), QStringList{"Download complete. Files written to " + folder +
                                          "/: 1\r\nThe device has no Z reports 3 to 5: its last is 2."});

    type("ed_StartZReport", "2");
    type("ed_EndZReport", "1");
    device.clearRecords();
    saveWith("btn_Download");
    EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgEndNumber});
    EXPECT_TRUE(device.texts(128).isEmpty());
}

TEST_F(TaxDownloadPage, AFileThatCantBeWrittenIsNotCalledADeletion) {
    // The system's own folder of processes takes no file, whoever asks.
    paths = {"/proc"};
    click("btn_Download");
    EXPECT_EQ(takeMessages(), QStringList{"Can't write in the folder /proc/: " + whyNoFileIn("/proc/") +
                                          "\r\n" + dataM.errMsg.msgNoFileKept});

    device.state()->taxArchive.files[1].saveAs = QString(300, 'z');
    saveWith("btn_Download");
    EXPECT_EQ(takeMessages(), QStringList{"A file of the download could not be written in the folder " +
                                          folder + "/\r\nThese files of the download were kept in " + folder +
                                          "/: 4000000001_Z0001.p7b"});
}

TEST_F(TaxDownloadPage, ADownloadCutShortSaysWhichFilesItKept) {
    type("ed_EndZReport", "5");
    device.next(128).containing(device.state()->taxArchive.files[1].name).refuse(-111005);
    saveWith("btn_Download");
    EXPECT_EQ(savedFiles(), QStringList{"4000000001_Z0001.p7b"});
    EXPECT_EQ(takeMessages(),
              QStringList{messageOf(-111005) + "\r\nThese files of the download were kept in " + folder +
                          "/: 4000000001_Z0001.p7b"});

    device.next(128).containing(device.state()->taxArchive.files[0].name).refuse(-111005);
    saveWith("btn_Download");
    EXPECT_EQ(takeMessages(), QStringList{messageOf(-111005) + "\r\nNo file of the download was kept."});
}

TEST_F(TaxDownloadPage, MovesItsGaugesAndEndsOnCancel) {
    device.state()->taxArchive.files[1].contents = QByteArray(100'000, 'x');
    EXPECT_FALSE(isEnabled("btn_AnafDownload_Stop"));
    sim::Hold part = device.next(128).after(20).hold();
    when([&] { return part.reached(); },
         [&] {
             EXPECT_TRUE(isVisible("gau_Tmp") && isVisible("gau_All"));
             EXPECT_EQ(find<QProgressBar>("gau_Tmp").value(), 50);
             EXPECT_GT(find<QProgressBar>("gau_All").value(), 0);
             click("btn_AnafDownload_Stop");
             part.release();
         });
    saveWith("btn_Download");
    EXPECT_EQ(takeMessages(),
              QStringList{messageOf(err::cancelledByUser) + "\r\nThese files of the download were kept in " +
                          folder + "/: 4000000001_Z0001.p7b"});
    EXPECT_EQ(savedFiles(), QStringList{"4000000001_Z0001.p7b"});
    EXPECT_FALSE(isVisible("gau_Tmp") || isVisible("gau_All"));
    EXPECT_TRUE(frontsEngine.active_OnWait());
}

} // namespace
} // namespace vexo::test
