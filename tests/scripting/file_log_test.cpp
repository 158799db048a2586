#include "common/error_container.h"
#include "common/misc.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "scripting/file_log.h"
#include "tests/support/testing.h"

#include <QFile>
#include <QRegularExpression>

namespace vexo::test {
namespace {

class FileLog : public ::testing::Test {
protected:
    FileLog() {
        log.Misc = &misc;
        log.Errors = &errors;
        log.Settings.Folder = homePath("settings/new");
        log.DataFile.Folder = homePath();
        log.Active = true;
    }

    /// The file's rows, with "#" for every run of digits.
    static QStringList rows() {
        return splitLines(QString(contentsOf(homePath("Data.txt"))).replace(QRegularExpression("\\d+"), "#"));
    }

    TFDMisc misc;
    TErrContainer errors;
    TFD_Sniffer log;
};

TEST_F(FileLog, WritesNothingUnlessActive) {
    log.Active = false;
    EXPECT_EQ(log.Log_This(true, "a"), err::none);
    EXPECT_FALSE(QFile::exists(homePath("Data.txt")));
}

TEST_F(FileLog, PrefixesRowsAsItIsSet) {
    TExternalLogInfo& prefix = log.RowsDescription.ExternalInfo;
    EXPECT_EQ(log.Log_This(true, "a"), err::none);
    prefix.UseBrackets = prefix.AddDate = false;
    log.Log_This(false, "b");
    prefix.UseBrackets = true;
    prefix.AddTime = false;
    log.Log_This(true, "c");
    prefix.Active = false;
    log.Log_This(true, "d");
    EXPECT_TRUE(rows().first().startsWith("File is created on: #.#.#"));
    EXPECT_EQ(rows().mid(1), QStringList({"[#.#.# #:#:#:#] ->  : a", "#:#:#:# <-  : b", " ->  : c", "d"}));
}

TEST_F(FileLog, CutsTheFileToOneRowBelowItsLimit) {
    log.RowsDescription = {.Limitation = {.Active = true, .Count = 3}};
    for (const char* text : {"a", "b", "c"})
        EXPECT_EQ(log.Log_This(true, text), err::none);
    log.RowsDescription.Limitation.Count = 0;
    EXPECT_EQ(log.Log_This(true, "d"), err::accessDenied);
    EXPECT_EQ(rows(), QStringList({"b", "c"}));
}

TEST_F(FileLog, KeepsItsSettingsInAFile) {
    EXPECT_EQ(log.Load_Settings(), err::none);
    EXPECT_EQ(log.DataFile.Folder + log.DataFile.FileName, "./LogData/LogFile");

    log.DataFile = {.Folder = "logs", .FileName = "Traffic", .FileFormat = TSnifferFileFormats::snif_CSV};
    log.RowsDescription = {.Limitation = {.Count = 7}, .ExternalInfo = {.AddTime = false, .Marker_To = ">"}};
    EXPECT_EQ(log.Save_Settings(), err::none);
    const QByteArray saved = contentsOf(homePath("settings/new/SnifferSettings"));
    EXPECT_TRUE(saved.contains("[FileSniffer]\r\nDataFile.Folder=logs\r\nDataFile.FileName=Traffic\r\n"
                               "DataFile.FileFormat=CSV\r\nRowsDescription.Limitation.Active=0\r\n"));

    log.DataFile = {};
    log.RowsDescription = {};
    EXPECT_EQ(log.Load_Settings(), err::none);
    EXPECT_EQ(log.DataFile.FileFormat, TSnifferFileFormats::snif_CSV);
    EXPECT_EQ(log.RowsDescription.Limitation.Count, 7);
    EXPECT_FALSE(log.RowsDescription.ExternalInfo.AddTime);
    EXPECT_EQ(log.RowsDescription.ExternalInfo.Marker_To, ">");
}

TEST_F(FileLog, ReportsWhatItCannotUse) {
    log.Settings.Folder = putFile(homePath("file"), {});
    EXPECT_EQ(log.Save_Settings(), err::accessDenied);
    log.DataFile.Folder = homePath("missing");
    EXPECT_EQ(log.OpenOrCreate(), err::accessDenied);
    log.DataFile.FileFormat = TSnifferFileFormats::snif_CSV;
    EXPECT_EQ(log.OpenOrCreate(), err::general);
    EXPECT_EQ(log.Log_This(true, "a"), err::accessDenied);

    QString shown;
    const ScopedMessagePresenter presenter([&](const MessageBox& box) {
        shown = box.text;
        return MessageBox::Answer::Ok;
    });
    log.Misc = nullptr;
    EXPECT_EQ(log.Load_Settings(), err::general);
    EXPECT_EQ(shown, "Misc component not assigned.");
}

} // namespace
} // namespace vexo::test
