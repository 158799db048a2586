#include "tests/end_to_end/progress_rig.h"

namespace vexo::test {
namespace {

using client::TDocumentTypes;
using enum TDocumentTypes;
using sim::DocumentType;

/// The result, and the count of documents.
using Outcome = std::pair<int, int>;
using Range = std::pair<int, int>;

/// Three days of March, whose documents have two lines each: a name of two characters, and a full stop.
struct JournalDocuments : ProgressRig {
    JournalDocuments() {
        engine.OnJETextData = [this](const QString& line) { text += line; };
        const struct {
            DocumentType type;
            const char* name;
        } documents[] = {
            {DocumentType::Fiscal, "F"},    {DocumentType::NonFiscal, "N"}, {DocumentType::Invoice, "I"},
            {DocumentType::CashInOut, "C"}, {DocumentType::Fiscal, "G"},    {DocumentType::ZReport, "Z"},
        };
        const sim::LockedState state = device.state();
        for (int day = 1; day <= 3; ++day) {
            int hour = 10;
            for (const auto& document : documents) {
                state->clock = QDateTime(QDate(2025, 3, day), QTime(hour++, 0));
                state->addDocument(document.type, {document.name + QString::number(day), "."});
            }
        }
    }

    void choose(TDocumentTypes type, Range documents, Range zReports = {1, 2}) {
        engine.put_JEDocumentType(type);
        engine.put_DocumentNumber_StartValue(documents.first);
        engine.put_DocumentNumber_EndValue(documents.second);
        engine.put_zRange_StartValue(zReports.first);
        engine.put_zRange_EndValue(zReports.second);
    }

    void chooseDates(const QString& first, const QString& last) {
        engine.put_DateRange_StartValue(first);
        engine.put_DateRange_EndValue(last);
    }

    /// Afterwards `text` holds the lines that were read or printed.
    Outcome run(int (client::TCFD_VEXO::*member)(int&)) {
        forget();
        text.clear();
        device.state()->paper.clear();
        int count = -1;
        const int code = (engine.*member)(count);
        EXPECT_EQ(engine.lastError_Code(), code);
        for (const QString& line : device.paper().split('\n'))
            text += line.contains("COPIE") ? QString() : line;
        return {code, count};
    }

    Outcome print() { return run(&client::TCFD_VEXO::print_Documents_ByNumbersRange); }
    Outcome read() { return run(&client::TCFD_VEXO::get_Documents_ByNumbersRange); }
    Outcome printByDate() { return run(&client::TCFD_VEXO::print_Documents_ByDateRange); }
    Outcome readByDate() { return run(&client::TCFD_VEXO::get_Documents_ByDateRange); }

    QString text;
};

struct TypeCase {
    TDocumentTypes type;
    const char* text;
    int count;
};

TEST_F(JournalDocuments, EveryTypePrintsAndReadsByNumberAndByZ) {
    const TypeCase cases[] = {
        {ejdt_All, "N1.I1.C1.G1.Z1.F2.N2.I2.C2.", 9},
        {ejdt_FiscalReceipts, "G1.G2.", 2},
        {ejdt_DailyZReports, "Z1.Z2.", 2},
        {ejdt_InvoiceReceipts, "I1.I2.", 2},
        {ejdt_NonFiscalReceipts, "N1.N2.", 2},
        {ejdt_FullEJContent, "F1.N1.I1.C1.G1.Z1.F2.N2.I2.C2.G2.Z2.", 2},
        {ejdt_CurrencyBuying, "G1.G2.", 2},
        {ejdt_CurrencySelling, "I1.I2.", 2},
    };
    for (const TypeCase& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        choose(each.type, {2, 10});
        engine.cancel_Loop();
        EXPECT_EQ(print(), Outcome(0, each.count));
        EXPECT_EQ(text, each.text);
        EXPECT_EQ(read(), Outcome(0, each.count));
        EXPECT_EQ(text, each.text);
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST_F(JournalDocuments, EveryTypePrintsAndReadsByDate) {
    const TypeCase cases[] = {
        {ejdt_All, "F2.N2.I2.C2.G2.Z2.", 6}, {ejdt_FiscalReceipts, "F2.G2.", 2},
        {ejdt_DailyZReports, "Z2.", 1},      {ejdt_InvoiceReceipts, "I2.", 1},
        {ejdt_NonFiscalReceipts, "N2.", 1},  {ejdt_FullEJContent, "F2.N2.I2.C2.G2.Z2.", 1},
        {ejdt_CurrencyBuying, "F2.G2.", 2},  {ejdt_CurrencySelling, "I2.", 1},
    };
    chooseDates("02-03-25 00:00:00", "02-03-25 23:59:59");
    for (const TypeCase& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        choose(each.type, {50, 60}, {50, 60});
        EXPECT_EQ(printByDate(), Outcome(0, each.count));
        EXPECT_EQ(text, each.text);
        EXPECT_EQ(readByDate(), Outcome(0, each.count));
        EXPECT_EQ(text, each.text);
    }
}

TEST_F(JournalDocuments, FilesAreTakenAsOneRange) {
    chooseDates("02-03-25 00:00:00", "03-03-25 23:59:59");
    for (const auto& [type, lines] :
         {std::pair{ejdt_LogFile, "Z2.Z3."}, {ejdt_JEFile, "F2.N2.I2.C2.G2.Z2.F3.N3.I3.C3.G3.Z3."}}) {
        choose(type, {1, 1}, {2, 3});
        EXPECT_EQ(print(), Outcome(0, 0));
        EXPECT_EQ(device.texts(125), QStringList{"13\t2\t3\t"});
        EXPECT_EQ(firstBar, "[ ]");
        EXPECT_EQ(read(), Outcome(0, 1));
        EXPECT_EQ(text, lines);

        choose(type, {1, 1}, {8, 9});
        EXPECT_EQ(read(), Outcome(0, 0));
        EXPECT_EQ(print(), Outcome(-105000, 0));
        EXPECT_EQ(errors, QList<int>(2, -105000));

        EXPECT_EQ(printByDate(), Outcome(0, 0));
        EXPECT_EQ(text, "Z2.Z3.");
        EXPECT_EQ(readByDate(), Outcome(0, 1));
        EXPECT_EQ(text, lines);
    }
}

TEST_F(JournalDocuments, CashReceiptsAreReadButNotPrinted) {
    choose(ejdt_CashInOutReceipts, {1, 12});
    EXPECT_EQ(print(), Outcome(-33044, 0));
    EXPECT_EQ(read(), Outcome(0, 2));
    EXPECT_EQ(text, "C1.C2.");
    chooseDates("03-03-25 00:00:00", "03-03-25 23:59:59");
    EXPECT_EQ(readByDate(), Outcome(0, 1));
    EXPECT_EQ(text, "C3.");

    device.next(125).answer("0\t1\t1\t1\t\tx\t1\t");
    EXPECT_EQ(read(), Outcome(-1, 0));
    engine.put_JEDocumentType(static_cast<TDocumentTypes>(7));
    EXPECT_EQ(read(), Outcome(-33044, 0));
    EXPECT_EQ(printByDate(), Outcome(-33044, 0));
}

TEST_F(JournalDocuments, APeriodOfSeveralDaysGivesExactlyItsReceipts) {
    // The first day is walked up to its receipt 9999, so the period starts close to that.
    device.state()->journal.add({.type = DocumentType::Fiscal,
                                 .zNumber = 1,
                                 .receiptNumber = 9998,
                                 .time = QDateTime(QDate(2025, 3, 1), QTime(23, 0)),
                                 .lines = {"L1", "."}});
    device.next(124).answer("0\t\t\t1\t9998\t2\t1\t");
    engine.put_JEDocumentType(ejdt_FiscalReceipts);
    chooseDates("01-03-25 22:00:00", "02-03-25 12:00:00");
    EXPECT_EQ(readByDate(), Outcome(0, 2));
    EXPECT_EQ(text, "L1.F2.");
    EXPECT_EQ(Range(engine.zRange_StartValue(), engine.zRange_EndValue()), Range(1, 2));
    EXPECT_EQ(Range(engine.DocumentNumber_StartValue(), engine.DocumentNumber_EndValue()), Range(9998, 9999));
}

TEST_F(JournalDocuments, ASearchOverSeveralDaysNeedsNoLastDocument) {
    device.next(124).answer("0\t\t\t1\t9998\t2\t\t");
    engine.put_JEDocumentType(ejdt_FiscalReceipts);
    chooseDates("01-03-25 22:00:00", "02-03-25 12:00:00");
    // The last day is walked up to its receipt 9999 then: enough to see its first.
    cancelAt(secondBar, "] [ 0");
    EXPECT_EQ(printByDate(), Outcome(-33031, 1));
    EXPECT_EQ(text, "F2.");
    EXPECT_EQ(Range(engine.zRange_StartValue(), engine.zRange_EndValue()), Range(1, 2));
    EXPECT_EQ(Range(engine.DocumentNumber_StartValue(), engine.DocumentNumber_EndValue()), Range(9998, 9999));
}

TEST_F(JournalDocuments, ASearchKeepsTheNumbersBeforeOneThatIsNone) {
    const struct {
        TDocumentTypes type;
        const char* answer;
        Range zReports;
        Range documents;
    } cases[] = {
        {ejdt_All, "0\t\t\t7\t5\t8\tlast\t", {40, 41}, {5, 31}},
        {ejdt_All, "0\t\t\t7\t\t8\t6\t", {40, 41}, {30, 31}},
        {ejdt_FiscalReceipts, "0\t\t\t7\t5\t7\t\t", {7, 7}, {5, 31}},
        {ejdt_FiscalReceipts, "0\t\t\t7\tx\t8\t6\t", {7, 8}, {30, 31}},
        {ejdt_FiscalReceipts, "0\t\t\t7\t5\t\t6\t", {7, 41}, {30, 31}},
        {ejdt_DailyZReports, "0\t\t\t7\t5\t8\t\t", {5, 41}, {30, 31}},
    };
    chooseDates("01-01-20 00:00:00", "02-01-20 00:00:00");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        choose(each.type, {30, 31}, {40, 41});
        device.next(124).answer(each.answer);
        EXPECT_EQ(readByDate(), Outcome(-33044, 0));
        EXPECT_EQ(Range(engine.zRange_StartValue(), engine.zRange_EndValue()), each.zReports);
        EXPECT_EQ(Range(engine.DocumentNumber_StartValue(), engine.DocumentNumber_EndValue()),
                  each.documents);
        EXPECT_EQ(device.commands(), QList{124});
    }
}

TEST_F(JournalDocuments, AFailedSearchEndsTheMember) {
    chooseDates("02-03-25 00:00:00", "02-03-25 23:59:59");
    EXPECT_EQ(readByDate(), Outcome(0, 6));
    // A period without documents, or reversed, leaves the numbers of the read before.
    for (const auto& [first, last] :
         {std::pair{"01-01-20 00:00:00", "02-01-20 00:00:00"}, {"03-03-25 00:00:00", "01-03-25 23:59:59"}}) {
        chooseDates(first, last);
        EXPECT_EQ(printByDate(), Outcome(-105000, 0));
        EXPECT_EQ(errors, QList{-105000});
        EXPECT_EQ(Range(engine.DocumentNumber_StartValue(), engine.DocumentNumber_EndValue()), Range(7, 12));
    }
    device.next(124).answer("0\t\t\t1\t1\t1\tlast\t");
    EXPECT_EQ(readByDate(), Outcome(-33044, 0));
    device.next(124).answer("0\t\t\t1\t5\t1\t4\t");
    EXPECT_EQ(readByDate(), Outcome(-1, 0));
    EXPECT_EQ(device.commands(), QList{124});
}

TEST_F(JournalDocuments, ProgressFollowsTheNumbersAndInsideEachZTheDocuments) {
    for (const auto member : {&JournalDocuments::print, &JournalDocuments::read}) {
        choose(ejdt_All, {1, 3});
        (this->*member)();
        EXPECT_EQ(firstBar, "[ 33 66 100 ]");
        EXPECT_EQ(secondBar, "");
        choose(ejdt_FiscalReceipts, {1, 4});
        (this->*member)();
        EXPECT_EQ(firstBar, "[ 50 100 ]");
        EXPECT_EQ(secondBar, "[ 25 50 75 100 ] [ 25 50 75 100 ]");
    }
    choose(ejdt_All, {18, 118});
    print();
    EXPECT_TRUE(firstBar.startsWith("[ 0 1 "));
    read();
    EXPECT_TRUE(firstBar.startsWith("[ 1 2 "));
}

TEST_F(JournalDocuments, MissingNumbersFailOnlyWhenNothingWasFound) {
    for (const auto member : {&JournalDocuments::print, &JournalDocuments::read}) {
        choose(ejdt_All, {18, 20});
        EXPECT_EQ((this->*member)(), Outcome(0, 1));
        choose(ejdt_FiscalReceipts, {1, 1}, {3, 5});
        EXPECT_EQ((this->*member)(), Outcome(0, 1));
        choose(ejdt_All, {19, 20});
        EXPECT_EQ((this->*member)(), Outcome(-105000, 0));
        EXPECT_EQ(errors, QList{-105000});

        choose(ejdt_All, {1, 2});
        device.next(125).refuse(-100003);
        EXPECT_EQ((this->*member)(), Outcome(0, 1));
        device.next(125).refuse(-100001);
        EXPECT_EQ((this->*member)(), Outcome(-100001, 0));
    }
}

TEST_F(JournalDocuments, ADocumentCutShortIsAFailure) {
    for (const TDocumentTypes type : {ejdt_All, ejdt_FiscalReceipts, ejdt_LogFile}) {
        choose(type, {1, 3});
        device.next(125).after(2).refuse(-100001);
        EXPECT_EQ(read(), Outcome(-100001, 0));
        EXPECT_EQ(text.size(), 2);
        EXPECT_EQ(errors, QList{-100001});
    }
    choose(ejdt_All, {1, 1});
    device.next(125).after(2).fail(sim::Fault::HangUpBefore);
    EXPECT_NE(read().first, 0);
}

TEST_F(JournalDocuments, CancelFromAProgressEventStopsTheWalk) {
    choose(ejdt_All, {1, 4});
    cancelAt(firstBar, "50");
    EXPECT_EQ(print(), Outcome(-33031, 2));
    EXPECT_EQ(firstBar, "[ 25 50 ]");
    cancelAt(firstBar, "100");
    EXPECT_EQ(read(), Outcome(-33031, 3));

    choose(ejdt_FiscalReceipts, {1, 4});
    cancelAt(secondBar, "25");
    EXPECT_EQ(print(), Outcome(-33031, 1));
    choose(ejdt_JEFile, {1, 1});
    cancelAt(firstBar, "[");
    EXPECT_EQ(read(), Outcome(-33031, 0));
}

TEST_F(JournalDocuments, CancelFromALineOrDuringTheSearchIsNotLost) {
    choose(ejdt_All, {1, 2});
    engine.OnJETextData = [this](const QString& line) {
        text += line;
        engine.cancel_Loop();
    };
    EXPECT_EQ(read(), Outcome(-33031, 0));
    EXPECT_EQ(text, "F1");

    chooseDates("02-03-25 00:00:00", "02-03-25 23:59:59");
    device.next(124).fail(sim::Fault::Busy);
    engine.OnWait = [this](quint8) { engine.cancel_Loop(); };
    EXPECT_EQ(printByDate(), Outcome(-33031, 0));
}

TEST_F(JournalDocuments, ADocumentCutByACancelIsNotCountedAndTheReadFails) {
    const struct {
        TDocumentTypes type;
        Range documents;
        Range zReports;
        int cancellingLine;
        const char* text;
        int count;
    } cases[] = {
        {ejdt_All, {1, 2}, {1, 2}, 3, "F1.N1", 1},
        // Its end is not seen yet.
        {ejdt_All, {1, 2}, {1, 2}, 4, "F1.N1.", 1},
        {ejdt_FiscalReceipts, {1, 3}, {1, 1}, 3, "F1.G1", 1},
        {ejdt_DailyZReports, {1, 1}, {1, 2}, 3, "Z1.Z2", 1},
        {ejdt_LogFile, {1, 1}, {1, 2}, 1, "Z1", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.type) << ' ' << each.cancellingLine);
        choose(each.type, each.documents, each.zReports);
        int lines = 0;
        engine.OnJETextData = [&](const QString& line) {
            text += line;
            if (++lines == each.cancellingLine)
                engine.cancel_Loop();
        };
        EXPECT_EQ(read(), Outcome(-33031, each.count));
        EXPECT_EQ(text, each.text);
        EXPECT_EQ(errors, QList{-33031});
    }
}

TEST_F(JournalDocuments, AReversedRangeIsRefused) {
    const struct {
        TDocumentTypes type;
        Range documents;
        Range zReports;
    } cases[] = {
        {ejdt_All, {10, 5}, {1, 2}},           {ejdt_FiscalReceipts, {3, 1}, {1, 1}},
        {ejdt_FiscalReceipts, {1, 3}, {2, 1}}, {ejdt_DailyZReports, {1, 2}, {3, 2}},
        {ejdt_FullEJContent, {1, 2}, {3, 2}},  {ejdt_JEFile, {1, 2}, {3, 2}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        choose(each.type, each.documents, each.zReports);
        for (const auto member : {&JournalDocuments::print, &JournalDocuments::read}) {
            EXPECT_EQ((this->*member)(), Outcome(-9, 0));
            EXPECT_EQ(errors, QList{-9});
            EXPECT_TRUE(device.texts(125).isEmpty());
        }
        EXPECT_EQ(Range(engine.DocumentNumber_StartValue(), engine.DocumentNumber_EndValue()),
                  each.documents);
        EXPECT_EQ(Range(engine.zRange_StartValue(), engine.zRange_EndValue()), each.zReports);
    }
    // A range that the type does not use may be reversed.
    choose(ejdt_All, {1, 2}, {2, 1});
    EXPECT_EQ(read(), Outcome(0, 2));
    EXPECT_EQ(Range(engine.zRange_StartValue(), engine.zRange_EndValue()), Range(2, 1));
}

TEST_F(JournalDocuments, ASinkCanNeitherChangeTheTypeNorCauseOnErrorMeanwhile) {
    choose(ejdt_DailyZReports, {1, 1});
    engine.OnFirstProgress_Loop = [this](int) {
        engine.put_JEDocumentType(ejdt_All);
        command(999);
    };
    EXPECT_EQ(read(), Outcome(0, 2));
    EXPECT_EQ(engine.JEDocumentType(), ejdt_DailyZReports);
    EXPECT_TRUE(errors.isEmpty());

    engine.OnFirstProgress_Loop(0);
    EXPECT_EQ(engine.JEDocumentType(), ejdt_All);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(JournalDocuments, NeedAConnection) {
    engine.close_Connection();
    EXPECT_EQ(print(), Outcome(-33022, 0));
    EXPECT_EQ(readByDate(), Outcome(-33022, 0));
    EXPECT_EQ(errors, QList<int>(2, -33022));
}

TEST_F(JournalDocuments, RangesKeepAnEndBelowTheStartAndAnnounceEachChange) {
    QList<int> changes;
    engine.OnAfterChangeSettings = [&](int index) { changes += index; };
    choose(ejdt_All, {4, -3}, {-1, 0});
    chooseDates("any", "text");
    engine.set_Download_Path(homePath());
    EXPECT_EQ(changes, (QList{25, 23, 24, 18, 17, 13, 12, 2}));
    EXPECT_EQ(engine.DateRange_StartValue() + engine.DateRange_EndValue(), "anytext");
    EXPECT_EQ(engine.DocumentNumber_EndValue(), 5);
    EXPECT_EQ(Range(engine.zRange_StartValue(), engine.zRange_EndValue()), Range(1, 2));

    engine.put_zRange_StartValue(9);
    EXPECT_EQ(engine.zRange_EndValue(), 9);
    choose(ejdt_All, {4, 3}, {INT_MAX, 0});
    EXPECT_EQ(engine.DocumentNumber_EndValue(), 3);
    EXPECT_EQ(engine.zRange_EndValue(), INT_MAX);
    engine.OnAfterChangeSettings = nullptr;
}

} // namespace
} // namespace vexo::test
