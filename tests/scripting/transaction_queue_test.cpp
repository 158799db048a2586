#include "scripting/file_log.h"
#include "scripting/transaction_queue.h"
#include "tests/scripting/fixtures.h"

#include <QFile>
#include <QStringEncoder>

namespace vexo::test {
namespace {

using namespace std::chrono_literals;

constexpr int refusal = -111005;

class TransactionQueue : public ConnectedDevice {
protected:
    explicit TransactionQueue(TPacketFormat format = TPacketFormat::protocol_Type2)
        : ConnectedDevice(format) {
        queue.FiscalDevice = &device;
        queue.Misc = &misc;
        queue.Errors = &queueErrors;
        queue.Sniffer = &sniffer;
        queue.now = [this] { return clock; };
        simulator.every().answer("0\t");
    }

    QString add(const QStringList& commands) {
        QString header;
        EXPECT_EQ(queue.add_Transaction(header), err::none);
        for (const QString& command : commands) {
            QString item;
            EXPECT_EQ(queue.add_ScriptItem(header, item), err::none);
            EXPECT_EQ(queue.set_ScriptItem_Value(header, item, "input", command), err::none);
        }
        return header;
    }

    QString value(const QString& header, const QString& key) {
        QString text;
        EXPECT_EQ(queue.get_HeaderItem_Value(header, key, text), err::none) << key;
        return text;
    }

    /// The key's value for each item of the transaction, joined by blanks.
    QString itemValues(const QString& header, const QString& key) {
        QString items;
        queue.get_Array_ScriptID(header, items);
        QStringList values;
        for (const QString& item : items.split(','))
            EXPECT_EQ(queue.get_ScriptItem_Value(header, item, key, values.emplace_back()), err::none) << key;
        return values.join(' ');
    }

    QStringList headers() {
        QString identifiers;
        queue.get_Array_HeaderID(identifiers);
        return identifiers.split(',', Qt::SkipEmptyParts);
    }

    QStringList headersAfter(std::chrono::milliseconds time) {
        clock = clock.addMSecs(time.count());
        EXPECT_EQ(queue.delete_OldTransactions(), err::none);
        return headers();
    }

    QDateTime clock{{2024, 6, 14}, {9, 5, 3}};
    TErrContainer queueErrors;
    TFD_Sniffer sniffer;
    TTransactionQueue queue;
    QString text;
};

TEST_F(TransactionQueue, RunsATransactionOnceAndKeepsItsAnswers) {
    simulator.every(48).answer("0\t12\t");
    simulator.setStatusBit(7, 0);
    add({});
    const QString header = add({"48,1[TAB]2\\t", " 56 "});
    const std::pair<const char*, QString> fresh[] = {
        {"ID", header},      {"CDT", "14.06.2024 09:05:03"}, {"EDT", "14.06.2024 09:12:03"},
        {"IntStatus", "0"},  {"TXTSTATUS", "Unprepared."},   {"STOPONFIRSTERROR", "TRUE"},
        {"SCRIPTTYPE", "1"}, {"SCRIPTCOUNT", "2"},           {"INDEX", "1"},
    };
    for (const auto& [key, expected] : fresh)
        EXPECT_EQ(value(header, key), expected);
    EXPECT_EQ(itemValues(header, "sb7"), "0 0");
    EXPECT_EQ(itemValues(header, "EDT"), "14.06.2024 10:05:03 14.06.2024 10:05:03");

    clock = QDateTime({2024, 6, 15}, {0, 0});
    EXPECT_EQ(queue.execute_Transaction(header), err::none);
    EXPECT_EQ(queue.execute_Transaction(header), err::headerInWrongState);
    EXPECT_EQ(sent(), QStringList({"48,1\t2\t", "56,"}));
    EXPECT_EQ(value(header, "TXTSTATUS"), "Executed.");
    EXPECT_EQ(value(header, "EDT"), "15.06.2024");
    EXPECT_EQ(itemValues(header, "OUTPUT"), "0\t12\t 0\t");
    EXPECT_EQ(itemValues(header, "SB7"), "10000001 10000001");

    EXPECT_EQ(queue.add_ScriptItem(header, text), err::headerInWrongState);
    EXPECT_EQ(queue.clear_Script(header), err::none);
    EXPECT_EQ(value(header, "SCRIPTCOUNT"), "0");
}

TEST_F(TransactionQueue, SendsNothingWhenAnyCommandIsInvalid) {
    for (const char* command : {"", "x,1", "0", "-45", "65581", "45 ,1"}) {
        const QString header = add({"45", command});
        EXPECT_EQ(queue.execute_Transaction(header), err::scriptItemWrongValue) << command;
        EXPECT_EQ(value(header, "INTSTATUS"), "0");
    }
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(TransactionQueue, EndsATransactionAtItsFirstFailure) {
    simulator.every(49).refuse(refusal);
    const QString partly = add({"48", "49", "56"});
    EXPECT_EQ(queue.execute_Transaction(partly), refusal);
    EXPECT_EQ(value(partly, "INTSTATUS") + ':' + itemValues(partly, "INTSTATUS"), "6:3 5 1");
    EXPECT_EQ(queue.execute_Transaction(partly), err::headerInWrongState);
    EXPECT_EQ(simulator.commands(), QList({48, 49}));

    simulator.next(45).fail(sim::Fault::HangUpBefore);
    const QString unsent = add({"45,a\t", "56"});
    const int code = queue.execute_Transaction(unsent);
    EXPECT_NE(code, err::none);
    EXPECT_EQ(queueErrors.LastErrorCode(), code);
    EXPECT_EQ(value(unsent, "INTSTATUS") + ':' + itemValues(unsent, "INTSTATUS"), "10:4 1");

    // The item's own record comes first, then that of the operation.
    const QString itemError = queue.LastErrors.List.at(2).ID;
    const std::pair<const char*, QString> fields[] = {
        {"HEADERID", unsent},
        {"SCRIPTID", itemValues(unsent, "ID").first(32)},
        {"CMD", "45"},
        {"INPUT", "a\t"},
        {"ERRORCODE", QString::number(code)},
        {"SB3", "00000000"},
    };
    for (const auto& [key, expected] : fields) {
        EXPECT_EQ(queue.get_ErrorsItem_Value(itemError, key, text), err::none);
        EXPECT_EQ(text, expected) << key;
    }
    EXPECT_EQ(queue.get_ErrorsItem_ValueByHeaderID(partly, "ERRORCODE", text), err::none);
    EXPECT_EQ(text, "-33049");
}

TEST_F(TransactionQueue, ATransactionThatGoesOnAfterAFailureIsStillNoSuccess) {
    simulator.every(49).refuse(refusal);
    const QString header = add({"49", "56"});
    queue.Headers.List.find(header)->StopOnFirstError = false;
    EXPECT_EQ(queue.execute_Transaction(header), refusal);
    EXPECT_EQ(value(header, "INTSTATUS") + ':' + itemValues(header, "INTSTATUS"), "6:5 3");
}

TEST_F(TransactionQueue, ACommandExecutedWithAnErrorBitIsMarkedButEndsNothing) {
    runOutOfPaper();
    const QString header = add({"45", "46"});
    EXPECT_EQ(queue.execute_Transaction(header), err::none);
    EXPECT_EQ(itemValues(header, "INTSTATUS"), "4 4");
}

TEST_F(TransactionQueue, AnItemAddedAfterPreparingIsNotSent) {
    const QString header = add({"45"});
    THeadersItem& transaction = *queue.Headers.List.find(header);
    transaction.ScriptType = THeadersItem::TScriptType::st_ScriptEngine;
    EXPECT_EQ(queue.execute_Transaction(header), err::scriptEngineNotSupported);
    transaction.ScriptType = THeadersItem::TScriptType::st_FiscalDevice;
    transaction.Script.Add().iString = "46";
    EXPECT_EQ(queue.execute_Transaction(header), err::scriptItemInWrongState);
    EXPECT_EQ(sent(), QStringList("45,"));
}

class TransactionQueueOfShortFrames : public TransactionQueue {
protected:
    TransactionQueueOfShortFrames() : TransactionQueue(TPacketFormat::protocol_Type1) {}
};

TEST_F(TransactionQueueOfShortFrames, TakesOnlyAnAnswerOfFForARefusal) {
    simulator.every(45).answer("");
    simulator.every(46).answer("F,1");
    const QString header = add({"45", "46"});
    EXPECT_EQ(queue.execute_Transaction(header), err::answerF);
    EXPECT_EQ(itemValues(header, "INTSTATUS") + ':' + itemValues(header, "SB6"), "3 5:0 0");
}

TEST_F(TransactionQueue, RunsAllInEitherOrderAndNeverOneTwice) {
    queue.execute_Transaction(add({"40"}));
    add({"41"});
    add({"42"});
    EXPECT_EQ(queue.execute_AllTransactions(1), err::none);

    simulator.every(44).refuse(refusal);
    for (const char* command : {"43", "44", "45"})
        add({command});
    EXPECT_EQ(queue.execute_AllTransactions(2), refusal);
    EXPECT_EQ(queue.execute_AllTransactions(0), err::headerInWrongState);
    queue.StopOnError = false;
    EXPECT_EQ(queue.execute_AllTransactions(0), err::none);
    EXPECT_EQ(simulator.commands(), QList({40, 42, 41, 43, 44, 45}));
}

TEST_F(TransactionQueue, AnEventHandlerCannotDisturbTheRun) {
    const QStringList ids = {add({"41"}), add({"42"}), add({"43"}), add({"44"})};
    simulator.next(42).busy(1);
    device.OnWait = [&](quint8) {
        EXPECT_EQ(queue.delete_TransactionByHeader(ids[1]), err::transactionStillExecuting);
        EXPECT_EQ(queue.clear_Script(ids[1]), err::scriptStillExecuting);
        EXPECT_EQ(queue.execute_Transaction(ids[3]), err::busy);
        EXPECT_EQ(queue.execute_AllTransactions(0), err::headerInWrongState);
        EXPECT_EQ(queue.delete_TransactionByIndex(0), err::none);
        EXPECT_EQ(queue.delete_TransactionByHeader(ids[2]), err::none);
        queue.Headers.List.find(ids[1])->set_eDateTime(clock.addDays(-2));
        EXPECT_EQ(queue.delete_OldTransactions(), err::cannotDeleteOldTransaction);
    };
    EXPECT_EQ(queue.execute_AllTransactions(0), err::none);
    EXPECT_EQ(simulator.commands(), QList({41, 42, 44}));
    EXPECT_EQ(value(ids[3], "INDEX"), "1");
}

TEST_F(TransactionQueue, TheCleanUpTakesExecutedTransactionsSoonAndOthersAfterADay) {
    const QString waiting = add({"45"});
    const QString executed = add({"45"});
    queue.execute_Transaction(executed);

    EXPECT_EQ(headersAfter(7min), QStringList({waiting, executed}));
    EXPECT_EQ(headersAfter(1ms), QStringList(waiting));
    EXPECT_EQ(headersAfter(1440min - 1ms), QStringList(waiting));
    queue.AutoDelete.Active = false;
    EXPECT_EQ(headersAfter(1ms), QStringList(waiting));
    queue.AutoDelete.Active = true;
    EXPECT_EQ(queue.execute_Transaction(waiting), err::transactionHeaderNotFound);
}

TEST_F(TransactionQueue, SaysWhatItCouldNotFind) {
    EXPECT_EQ(queue.get_Array_LastErrors(text), err::errorsListEmpty);
    EXPECT_EQ(queue.get_ErrorsItem_Value("x", "ID", text), err::errorsListEmpty);
    EXPECT_EQ(queue.get_ErrorsItem_Value("x", "ID", text), err::errorItemNotFound);
    EXPECT_EQ(queue.get_ErrorsItem_ValueByHeaderID("", "ID", text), err::errorItemNotFound);
    EXPECT_EQ(queue.add_ScriptItem("x", text), err::headersListEmpty);
    EXPECT_EQ(queue.delete_TransactionByIndex(3), err::none);

    const QString empty = add({});
    const QString header = add({"45"});
    const QString item = itemValues(header, "ID");
    EXPECT_EQ(queue.delete_TransactionByIndex(2), err::transactionHeaderNotFound);
    EXPECT_EQ(queue.get_HeaderItem_Value(header.toLower(), "ID", text), err::transactionHeaderNotFound);
    EXPECT_EQ(queue.get_HeaderItem_Value(header, "SB0", text), err::headerItemNotFound);
    EXPECT_EQ(queue.execute_Transaction(empty), err::scriptEmpty);
    EXPECT_EQ(queue.get_ScriptItem_Value(empty, item, "ID", text), err::scriptEmpty);
    EXPECT_EQ(queue.get_ScriptItem_Value(header, item, "SB8", text), err::scriptItemNotFound);
    EXPECT_EQ(queue.set_ScriptItem_Value(header, item, "OUTPUT", "x"), err::notEnoughRights);
    EXPECT_EQ(queue.clear_Script(header), err::headerInWrongState);
    EXPECT_EQ(queue.set_ScriptItem_Value(header, item, "ID", "mine"), err::none);
    EXPECT_EQ(queue.get_ScriptItem_Value(header, item, "ID", text), err::scriptItemNotFound);
    EXPECT_EQ(text, "");

    queue.Sniffer = nullptr;
    EXPECT_EQ(queue.add_Transaction(text), err::general);
}

TEST_F(TransactionQueue, ACopyInsertedInFrontIsFoundFirstAndHasNotRun) {
    const QString header = add({"45"});
    queue.execute_Transaction(header);
    const THeadersItem& executed = *queue.Headers.List.GetItem(0);
    queue.Headers.List.Insert(0).Assign(executed);
    EXPECT_EQ(value(header, "INDEX") + value(header, "INTSTATUS") + itemValues(header, "INPUT"), "0045");
    EXPECT_EQ(queue.delete_TransactionByHeader(header), err::none);
    EXPECT_EQ(value(header, "INDEX") + value(header, "INTSTATUS"), "03");
}

TEST_F(TransactionQueue, KeepsOnlyTheNewestErrors) {
    queue.LastErrors.setLimit(5);
    queue.execute_Transaction("x");
    const QString oldest = queue.LastErrors.List.first().ID;
    for (int count = 0; count < 8; ++count)
        queue.execute_Transaction("x");
    EXPECT_EQ(queue.LastErrors.Count(), 8);
    EXPECT_EQ(queue.find_Error(oldest), -1);
}

TEST_F(TransactionQueue, AppendsItsErrorsToAPrivateFileWithoutPasswords) {
    const QString path = homePath("errors.csv");
    const QByteArray header =
        R"("ID";"HeaderID";"eDateTime";"ErrorCode";"ErrorMessage";"ScriptID";"Command";"Input";"Output";)"
        R"("sb0";"sb1";"sb2";"sb3";"sb4";"sb5";"sb6";"sb7";)"
        "\r\n";
    EXPECT_EQ(queue.save_Errors_ToFile(path), err::errorsListEmpty);
    EXPECT_EQ(contentsOf(path), header);

    queue.LastErrors.add({.ID = "E",
                          .eDateTime = clock,
                          .HeaderID = "  \"ă\"",
                          .CMD = 255,
                          .Input = "SimPin\t\t1234\t",
                          .Output = "0\t1234\t",
                          .ErrorMessage = "  "});
    const QByteArray line = "\"E\";\"\"\xe3\"\";\"14.06.2024 09:05:03\";\"-1\";\"  \";\"\";\"255\";"
                            "\"SimPin\t\t****\t\";\"0\t****\t\";" +
                            QByteArray("\"\";").repeated(8) + "\r\n";
    EXPECT_EQ(queue.save_Errors_ToFile(path), err::none);
    EXPECT_EQ(queue.save_Errors_ToFile(path), err::none);
    EXPECT_EQ(contentsOf(path), header + line + line);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    putFile(path, QByteArray("\xff\xfe"
                             "a\0",
                             4));
    EXPECT_EQ(queue.save_Errors_ToFile(path), err::none);
    const QByteArray start = QStringEncoder(QStringEncoder::Utf16LE)(u"a\r\n\"E\";\"\"ă");
    EXPECT_TRUE(contentsOf(path).startsWith("\xff\xfe" + start));

    EXPECT_EQ(queue.save_Errors_ToFile(homePath("missing/errors.csv")), err::general);
}

} // namespace
} // namespace vexo::test
