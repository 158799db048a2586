#include "common/misc.h"
#include "platform/message_box.h"
#include "platform/port_names.h"
#include "tests/support/testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringListModel>
#include <QTimer>

#include <unistd.h>

namespace vexo::test {
namespace {

TEST(SerialPorts, AreListedWithThreeDigitsAndFillALinkedComboBox) {
    QDir().mkpath(portLinksFolder());
    for (const char* name : {"/COM70", "/COM9"})
        ASSERT_TRUE(QFile::link("/dev/null", portLinksFolder() + name));

    TFDMisc misc;
    {
        QStringListModel combo({"left over"});
        misc.setComPortsCombo(&combo);
        ASSERT_TRUE(misc.fill_ComPortsCombo());
        const QStringList ports = combo.stringList();
        EXPECT_FALSE(ports.contains("left over"));
        EXPECT_GE(ports.indexOf("COM 009"), 0);
        EXPECT_GT(ports.indexOf("COM 070"), ports.indexOf("COM 009"));
    }
    EXPECT_FALSE(misc.fill_ComPortsCombo());
}

TEST(SerialPorts, TheNumberIsReadFromEveryFormOfName) {
    for (const char* name : {"COM 010", "COM10", "10"})
        EXPECT_EQ(TComPortsUsage::calculate_FromText(name), 10) << name;
    for (const char* name : {" ", "COM", "LPT1"})
        EXPECT_EQ(TComPortsUsage::calculate_FromText(name), -1) << name;
}

TEST(Folders, APathGetsOneFinalSeparator) {
    EXPECT_EQ(TFDMisc::checkForPathDelimiter("/data"), "/data/");
    EXPECT_EQ(TFDMisc::checkForPathDelimiter("/data/"), "/data/");
    EXPECT_EQ(TFDMisc::checkForPathDelimiter(""), "./");
    EXPECT_EQ(TFDMisc::checkForPathDelimiter(" \t "), "./");
}

TEST(Folders, TheLogFileLivesInTheLastFolderThatCouldBeCreated) {
    TFDMisc misc;
    EXPECT_FALSE(misc.log_Text("too early"));
    ASSERT_TRUE(misc.set_LogFolder(homePath("logs"), "today"));
    EXPECT_FALSE(misc.set_LogFolder(putFile(homePath("file"), ""), "below"));
    ASSERT_TRUE(misc.set_LogFile());
    EXPECT_EQ(misc.LogFile(), homePath("logs/today/common_tests_Log.txt"));

    EXPECT_TRUE(misc.log_Text("şi"));
    EXPECT_TRUE(misc.get_LogFile().contains(":Log file creation\r\n["));
    EXPECT_TRUE(misc.get_LogFile().endsWith("]: şi\r\n"));
}

TEST(Folders, FilesAreCopiedAndDeletedByMask) {
    putFile(homePath("from/a.txt"), "new");
    putFile(homePath("from/plain"), "");
    putFile(homePath("to/a.txt"), "old");
    EXPECT_TRUE(TFDMisc::copy_AllFromTo(homePath("from"), homePath("to"), "*.*"));
    EXPECT_EQ(contentsOf(homePath("to/a.txt")), "new");

    EXPECT_FALSE(TFDMisc::delete_FilesFromDir(homePath("to"), ""));
    EXPECT_TRUE(TFDMisc::delete_FilesFromDir(homePath("to"), "*.txt"));
    EXPECT_EQ(QDir(homePath("to")).entryList(QDir::Files), QStringList{"plain"});
}

TEST(Processes, StartInAGroupOfTheirOwnAndCanBeEnded) {
    EXPECT_EQ(TFDMisc::startNewProcess(homePath("missing"), {}, homePath()), nullptr);
    auto process = TFDMisc::startNewProcess("cat", {}, homePath());
    ASSERT_NE(process, nullptr);
    const auto id = static_cast<pid_t>(process->processId());
    EXPECT_EQ(getpgid(id), id);
    EXPECT_TRUE(TFDMisc::terminateProcess(std::move(process)));
}

TEST(Processes, TheShellWaitsForAProgramAndShowsAFailure) {
    QString alert;
    const ScopedMessagePresenter presenter([&](const MessageBox& box) {
        alert = box.text;
        return MessageBox::Answer::Ok;
    });
    const TFDMisc misc;
    EXPECT_TRUE(misc.myShellExecute("open", "touch", {"a; b"}, homePath(), true, false));
    EXPECT_TRUE(QFile::exists(homePath("a; b")));
    EXPECT_FALSE(misc.myShellExecute("open", "missing.pdf", {}, homePath(), true, false));
    EXPECT_EQ(alert, "The file was not found: missing.pdf");
}

TEST(Waiting, ServesEventsAndReportsEachSecond) {
    TFDMisc misc;
    QList<quint32> reports;
    misc.OnWaitSleepFor = [&](QObject*, quint32 mSec) { reports.append(mSec); };
    bool served = false;
    QTimer::singleShot(0, &misc, [&] { served = true; });
    misc.sleep_ForMSec(1001);
    EXPECT_TRUE(served);
    EXPECT_EQ(reports, QList<quint32>{1000});
}

TEST(Versions, TheProgramsOwnFileStatesItsFourNumbers) {
    QString major, minor, revision, build;
    const QString version = TFDMisc::get_AppVersionInfo(major, minor, revision, build);
    EXPECT_EQ(version, (QStringList{major, minor, revision, build}.join('.')));
    EXPECT_EQ(TFDMisc::get_VersionInfo_ForFile(QCoreApplication::applicationFilePath()).value().version,
              version);
    EXPECT_EQ(TFDMisc::get_VersionInfo_ForFile(putFile(homePath("other"), "")).value().version, "");
    EXPECT_FALSE(TFDMisc::get_VersionInfo_ForFile(homePath("missing")));
}

} // namespace
} // namespace vexo::test
