#include "common/error_codes.h"
#include "tests/rig/rig.h"
#include "tests/support/special_files.h"
#include "tests/support/testing.h"

#include <QRegularExpression>

#include <optional>
#include <sys/stat.h>

namespace vexo::test {
namespace {

class Transactions : public testing::Test, protected ConnectedRig {
protected:
    QString add(const QStringList& commands) {
        QString header;
        EXPECT_EQ(engine.tq_Add_Transaction(header), err::none);
        for (const QString& command : commands) {
            QString item;
            EXPECT_EQ(engine.tq_Add_TrScriptItem(header, item), err::none);
            EXPECT_EQ(engine.tq_Set_TrScriptItem(header, item, "INPUT", command), err::none);
        }
        return header;
    }

    QString text;
};

TEST_F(Transactions, AQueuedReceiptIsSoldOnce) {
    const QString receipt =
        add({"48,1\t7362\t1\t", "49,Milk\t1\t2.50\t1.000\t\t\t0\tbuc\t", "53,0[TAB]2.50[TAB]", "56"});
    const QString beep = add({"46"});
    engine.OnSendCommand = [this](auto&&...) { engine.cancel_Loop(); };
    EXPECT_EQ(engine.tq_Execute_Transaction(receipt), err::none);
    EXPECT_EQ(engine.tq_Execute_AllTransactions(0), err::none);
    EXPECT_EQ(engine.tq_Execute_Transaction(receipt), err::headerInWrongState);
    EXPECT_EQ(engine.lastError_Code(), err::none);
    EXPECT_EQ(device.commands(), QList({48, 49, 53, 56, 46}));
    EXPECT_EQ(device.state()->day.total(), 250);

    EXPECT_EQ(engine.tq_Get_Array_ScriptsID(receipt, text), err::none);
    const QString lastItem = text.section(',', 3);
    EXPECT_EQ(engine.tq_Get_ScriptItem_Value(receipt, lastItem, "TXTSTATUS", text), err::none);
    EXPECT_EQ(text, "Executed.");
    EXPECT_EQ(engine.tq_Clear_TrScript(receipt), err::none);
    EXPECT_EQ(engine.tq_Get_HeaderItem_Value(receipt, "SCRIPTCOUNT", text), err::none);
    EXPECT_EQ(text, "0");

    EXPECT_EQ(engine.tq_Delete_OldTransactions(), err::none);
    EXPECT_EQ(engine.tq_Delete_TrByIndex(0), err::none);
    EXPECT_EQ(engine.tq_Get_Array_HeadersID(text), err::none);
    EXPECT_EQ(text, beep);
    EXPECT_EQ(engine.tq_Delete_TrByHeader(beep), err::none);
    EXPECT_EQ(engine.tq_Get_Array_HeadersID(text), err::headersListEmpty);
    EXPECT_EQ(text, "");
}

TEST_F(Transactions, ALostLinkIsRecordedAndSavedWithoutThePassword) {
    device.next(48).fail(sim::Fault::HangUpBefore);
    const QString header = add({"48,1\t7362\t1\t", "56"});
    const int code = engine.tq_Execute_Transaction(header);
    EXPECT_NE(code, err::none);

    EXPECT_EQ(engine.tq_Get_LastErrorItem_ByHeaderID(header, "ERRORCODE", text), err::none);
    EXPECT_EQ(text.toInt(), code);
    EXPECT_EQ(engine.tq_Get_Array_ErrorsID(text), err::none);
    const QString itemError = text.section(',', 0, 0);
    EXPECT_EQ(engine.tq_Get_ErrorsItem_Value(itemError, "CMD", text), err::none);
    EXPECT_EQ(text, "48");

    EXPECT_EQ(engine.tq_Save_LastErrors(homePath("errors.csv")), err::none);
    EXPECT_TRUE(contentsOf(homePath("errors.csv")).contains("\"48\";\"1\t****\t1\t\";"));
}

TEST_F(Transactions, TheErrorListKeepsOneRecordALineAndReadsItBack) {
    // An answer under an error bit is recorded.
    constexpr sim::StatusBit outOfPaper{2, 0};
    device.next(46).answer([=](const sim::Request&, sim::DeviceState& state) {
        state.force(outOfPaper, true);
        return "-111015\tab\r\ncd\rx\ny\t";
    });
    EXPECT_EQ(engine.tq_Execute_Transaction(add({"46"})), -111015);
    const QString path = homePath("errors.csv");
    EXPECT_EQ(engine.tq_Save_LastErrors(path), err::none);
    const QByteArray once = contentsOf(path);
    EXPECT_TRUE(once.contains("\"-111015\tab[CR][LF]cd[CR]x[LF]y\t\";")) << once.toStdString();

    EXPECT_EQ(engine.tq_Save_LastErrors(path), err::none);
    const QByteArray twice = contentsOf(path);
    EXPECT_TRUE(twice.startsWith(once));
    const QStringList lines = QString::fromLatin1(twice).split("\r\n");
    EXPECT_EQ(lines.size(), 1 + 2 * (once.count("\r\n") - 1) + 1);
    for (const QString& line : lines.first(lines.size() - 1))
        EXPECT_TRUE(line.endsWith("\";") && !line.contains(QRegularExpression("[\r\n]"))) << line;
}

TEST_F(Transactions, TheErrorListIsWrittenOnlyToAPlainFile) {
    // A lookup in the empty list leaves a record of its failure.
    EXPECT_EQ(engine.tq_Get_ErrorsItem_Value("none", "ID", text), err::errorsListEmpty);
    for (const QString& path : makeSpecialFiles(homePath("special"))) {
        const QString kind = kindOf(path);
        EXPECT_EQ(engine.tq_Save_LastErrors(path), err::general) << kind;
        EXPECT_EQ(kindOf(path), kind);
    }
}

TEST_F(Transactions, ANewErrorListIsItsOwnersAloneAndAnOldOneKeepsItsPermissions) {
    EXPECT_EQ(engine.tq_Get_ErrorsItem_Value("none", "ID", text), err::errorsListEmpty);
    const struct {
        const char* name;
        std::optional<mode_t> before;
        mode_t after;
    } cases[] = {
        {"new", std::nullopt, 0600},
        {"readable by all", 0644, 0644},
        {"shared with the group", 0660, 0660},
    };
    for (const auto& [name, before, after] : cases) {
        SCOPED_TRACE(name);
        const QString path = homePath(QString(name) + ".csv");
        if (before) {
            putFile(path, "\"ID\";\r\n");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), *before), 0);
        }
        EXPECT_EQ(engine.tq_Save_LastErrors(path), err::none);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & ALLPERMS, after);
    }
}

} // namespace
} // namespace vexo::test
