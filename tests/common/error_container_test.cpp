#include "common/error_container.h"
#include "platform/folders.h"
#include "tests/support/testing.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

namespace vexo::test {
namespace {

TEST(ErrorContainer, TheMessageFollowsTheCodeAndTheLanguage) {
    TErrContainer errors;
    EXPECT_EQ(errors.LastErrorMessage(), "No error");

    errors.setLastErrorCode(err::deviceJournalEmpty);
    EXPECT_EQ(errors.LastErrorMessage(), "EJ error: No records in EJ");
    errors.setLanguage(TErrorLanguages::Romanian);
    EXPECT_EQ(errors.LastErrorMessage(), "Eroare JE: Nu sunt inregistrari in JE");
    EXPECT_EQ(errors.get_ErrorMessageByCode(err::inputOutput), "Input/Output error");
    EXPECT_EQ(errors.LastErrorCode(), err::deviceJournalEmpty);
}

TEST(ErrorContainer, ProbesItsFoldersWithoutTouchingTheUsersFiles) {
    const QString usersFile = putFile(dataFolder() + "/test.txt", "mine");

    const TErrContainer errors;

    EXPECT_EQ(errors.Folders.Log(), dataFolder() + "/Log/common_tests/");
    EXPECT_EQ(errors.LogFile.FileName, "common_tests_log.txt");
    EXPECT_TRUE(errors.AccessTo.LogFolder());
    EXPECT_TRUE(errors.AccessTo.AppDataFolder());
    EXPECT_TRUE(errors.AccessTo.PersonalFolder());
    EXPECT_EQ(contentsOf(usersFile), "mine");
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.txt"});
}

TEST(ErrorContainer, AFolderThatCannotBeCreatedHasNoAccess) {
    putFile(dataFolder() + "/Log", "a file in the folder's place");
    const TErrContainer errors;
    EXPECT_FALSE(errors.AccessTo.LogFolder());
    EXPECT_FALSE(errors.create_LogFile(true));
    EXPECT_FALSE(errors.log_Message("lost"));
}

TEST(LogFileSettings, TheFormatChangesALowerCaseExtension) {
    TLogFile log;
    log.FileName = "app_log.txt";
    log.setFileFormat(TLogFileFormats::csv);
    EXPECT_EQ(log.FileName, "app_log.csv");
    log.FileName = "APP_LOG.CSV";
    log.setFileFormat(TLogFileFormats::txt);
    EXPECT_EQ(log.FileName, "APP_LOG.CSV");
}

class ErrorLog : public testing::Test {
protected:
    ErrorLog() { errors.LogFile.LogErrors = true; }

    QString path() const { return errors.Folders.Log() + errors.LogFile.FileName; }

    /// The file's bytes with every time stamp replaced by "now".
    QByteArray logged() const {
        const QRegularExpression stamp(R"(\d\d\.\d\d\.\d{4}( \d\d:\d\d:\d\d)?)");
        return QString::fromLatin1(contentsOf(path())).replace(stamp, "now").toLatin1();
    }

    TErrContainer errors;
};

TEST_F(ErrorLog, HoldsARowForEachFailureWhileItIsOn) {
    errors.setLastErrorCode(err::inputOutput);
    errors.setLastErrorCode(err::none);
    errors.LogFile.LogErrors = false;
    errors.setLastErrorCode(err::timeout);
    EXPECT_TRUE(errors.log_Message("note"));
    EXPECT_EQ(logged(), "[now][ErrorCode:-10]: Input/Output error\r\n[now]: note\r\n");
}

TEST_F(ErrorLog, CanBeWrittenAsCsv) {
    errors.LogFile.setFileFormat(TLogFileFormats::csv);
    errors.setLastErrorCode(err::inputOutput);
    EXPECT_TRUE(errors.log_Message("note"));
    EXPECT_EQ(logged(), "\"now\";\"ErrorCode:-10\";\"Input/Output error\";\r\n\"now\";\"note\";\r\n");
}

TEST_F(ErrorLog, KeepsEachRowInItsLanguagesCodePage) {
    errors.setLanguage(TErrorLanguages::Bulgarian);
    errors.log_Message("Я");
    errors.setLanguage(TErrorLanguages::Poland);
    errors.log_Message("ł");
    EXPECT_EQ(logged(), "[now]: \xDF\r\n[now]: \xB3\r\n");
}

TEST_F(ErrorLog, DropsToOneBelowItsLimitWhenItOutgrowsIt) {
    errors.LogFile.setRowsCountLimitation(3);
    for (const char* text : {"a", "b", "c"})
        errors.log_Message(text);
    EXPECT_EQ(logged().count('\n'), 3);
    errors.log_Message("d");
    EXPECT_EQ(logged(), "[now]: c\r\n[now]: d\r\n");

    errors.LogFile.setRowsCountLimitation(-5);
    EXPECT_EQ(errors.LogFile.RowsCountLimitation(), 0);
    errors.log_Message("e");
    errors.log_Message("f");
    EXPECT_EQ(logged().count('\n'), 4);
}

TEST_F(ErrorLog, IsReplacedOnlyOnRequest) {
    errors.log_Message("a");
    errors.LogFile.AppendFile = false;
    errors.log_Message("b");
    EXPECT_TRUE(errors.create_LogFile(false));
    EXPECT_EQ(logged(), "[now]: b\r\n");
    EXPECT_TRUE(errors.create_LogFile(true));
    EXPECT_EQ(logged(), "");
}

TEST_F(ErrorLog, AFailureToWriteItDoesNotChangeTheOutcomeBeingReported) {
    QDir().mkpath(path());
    EXPECT_NO_THROW(errors.setLastErrorCode(err::timeout));
    EXPECT_EQ(errors.LastErrorCode(), err::timeout);
    EXPECT_THROW(errors.log_LastError(), std::runtime_error);
}

} // namespace
} // namespace vexo::test
