#include "tests/end_to_end/progress_rig.h"
#include "tests/support/special_files.h"

#include <QDir>
#include <QRegularExpression>

namespace vexo::test {
namespace {

struct JournalDownload : ProgressRig {
    JournalDownload() { engine.set_Download_Path(folder); }

    void offer(const QList<sim::TaxFile>& files) { device.state()->taxArchive.files = files; }
    QStringList written() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    const QString folder = homePath("anaf/files");
};

TEST_F(JournalDownload, FetchesTheFilesOfAZRangeAndOfDatesByteForByte) {
    for (int day = 1; day <= 3; ++day) {
        device.state()->clock = QDateTime(QDate(2025, 3, day), QTime(20, 0));
        device.sell("Paine", QString::number(day));
        device.closeDay();
    }
    const QList<sim::TaxFile> files = device.state()->taxArchive.files;
    ASSERT_EQ(files.size(), 3);

    engine.cancel_Loop();
    engine.put_zRange_StartValue(3);
    EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
    EXPECT_EQ(written(), QStringList{files[2].saveAs});

    engine.put_DateRange_StartValue("01-03-25 00:00:00");
    engine.put_DateRange_EndValue("02-03-25 23:59:59");
    forget();
    EXPECT_EQ(engine.download_ANAF_DTRange(), 0);
    EXPECT_EQ(device.texts(128).value(0), "0\t01-03-25 00:00:00\t02-03-25 23:59:59\t");
    EXPECT_EQ(firstBar, "[ 100 ] [ 50 100 ]");
    for (const sim::TaxFile& file : files)
        EXPECT_EQ(contentsOf(folder + '/' + file.saveAs), file.contents);
    EXPECT_EQ(engine.lastError_Code(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(JournalDownload, JoinsPartsThatArePaddedOrCutAnywhere) {
    offer({{"a", "a.p7b", sampleBytes(1000)}});
    for (const auto& [partSize, cutsText] :
         {std::pair{100, false}, {101, false}, {102, false}, {101, true}, {103, true}}) {
        putFile(folder + "/a.p7b", sampleBytes(2000));
        device.state()->taxArchive.partSize = partSize;
        device.state()->taxArchive.cutsEncodedText = cutsText;
        EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
        EXPECT_EQ(contentsOf(folder + "/a.p7b"), sampleBytes(1000)) << partSize;
    }
}

TEST_F(JournalDownload, ShowsTheBytesOfTheListAndThePartsOfAFile) {
    offer({{"a", "a", sampleBytes(4000)}});
    EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
    EXPECT_TRUE(secondBar.endsWith(" 100 ] [ 76 100 ]")) << secondBar;

    forget();
    device.state()->taxArchive.listOverride = "<list/>";
    device.state()->taxArchive.partSize = 3;
    device.next(128).after(1).answer([](const sim::Request&, sim::DeviceState& state) {
        state.taxArchive.transfer.value().announced = true;
        return "0\tno size\t";
    });
    EXPECT_EQ(engine.download_ANAF_ZRange(), -33029);
    EXPECT_EQ(firstBar, "[ 3 6 7 ] [ ]");
    EXPECT_EQ(secondBar, "[ 0 50 100 0 50 100 0 ]");
}

TEST_F(JournalDownload, LeavesTheOldFileWholeWhicheverStepFails) {
    enum Step { Request, ListSize, ListPart, ListEnd, Select, Size, FirstPart, SecondPart, End };
    const struct {
        Step step;
        const char* answer;
        int code;
    } cases[] = {
        {Request, "-100005\t", -100005},
        {ListSize, "-100003\t", -100003},
        {ListSize, "0\t", -33028},
        {ListPart, "0\t*!*!\t", -33028},
        {ListPart, "-100003\t", -1},
        {ListEnd, "-100001\t", -100001},
        {Select, "-100001\t", -100001},
        {Size, "-100003\t", -100003},
        {Size, "0\t5\t", -33028},
        {Size, "0\t\tfive\t", -1},
        {Size, "0\t\t0\t", -1},
        {FirstPart, "0\t\t", -33028},
        {SecondPart, "0\tnot Base64!!\t", -33028},
        {SecondPart, "-100001\t", -100001},
        {End, "0\tYQ\t", -33028},
    };
    offer({{"a", "a.p7b", sampleBytes(4000)}});
    putFile(folder + "/a.p7b", "old");
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.step << ' ' << each.answer);
        forget();
        device.next(128).after(each.step).answer(each.answer);
        EXPECT_EQ(engine.download_ANAF_ZRange(), each.code);
        EXPECT_EQ(engine.lastError_Code(), each.code);
        EXPECT_EQ(errors, QList{each.code}) << "fired once, whichever step failed";
        EXPECT_EQ(firstBar.count('['), firstBar.count(']'));
        EXPECT_EQ(contentsOf(folder + "/a.p7b"), "old");
    }
}

TEST_F(JournalDownload, KeepsNoFileOfAnotherSizeThanTheDeviceTold) {
    putFile(folder + "/b", "old");
    for (const qsizetype told : {906, 406, 605, 607}) {
        forget();
        offer({{"a", "a", sampleBytes(606)},
               {.name = "b", .saveAs = "b", .contents = sampleBytes(606), .announcedSize = told}});
        EXPECT_EQ(engine.download_ANAF_ZRange(), -33028) << told;
        EXPECT_EQ(engine.lastError_Code(), -33028);
        EXPECT_EQ(errors, QList{-33028});
        EXPECT_EQ(contentsOf(folder + "/a"), sampleBytes(606));
        EXPECT_EQ(contentsOf(folder + "/b"), "old");
        QFile::remove(folder + "/a");
    }
}

TEST_F(JournalDownload, RefusesAListOfNamesThatCollideOrHoldAControlBeforeWritingAny) {
    offer({{"a", "", "first"}, {"b", "", "second"}});
    QString message;
    engine.OnError = [&](int code, const QString& text) {
        errors += code;
        message = text;
    };
    const struct {
        /// The second entry's local name, as the list spells it.
        const char* second;
        int code;
        const char* said;
    } cases[] = {
        {"z.p7b", -33024, "\"z.p7b\""},         {"sub/../z.p7b", -33024, "\"sub/../z.p7b\""},
        {R"(.\z.p7b)", -33024, R"(".\z.p7b")"}, {"y&#10;.p7b", -9, "control character"},
        {"y&#13;", -9, "control character"},    {"&#9;y", -9, "control character"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.second);
        forget();
        device.state()->taxArchive.listOverride =
            QString(R"(<list><dir><f name="a" saveas="z.p7b"/><f name="b" saveas="%1"/></dir></list>)")
                .arg(each.second)
                .toUtf8();
        EXPECT_EQ(engine.download_ANAF_ZRange(), each.code);
        EXPECT_EQ(engine.lastError_Code(), each.code);
        EXPECT_EQ(errors, QList{each.code});
        EXPECT_TRUE(message.contains(each.said)) << message;
        EXPECT_EQ(written(), QStringList{});
        EXPECT_EQ(device.texts(128).filter(QRegularExpression("^0\t")), QStringList{"0\t1\t2\t"});
    }

    device.state()->taxArchive.listOverride.reset();
    offer({{"a", "z.p7b", "first"}, {"b", "Z.p7b", "second"}});
    EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
    EXPECT_EQ(contentsOf(folder + "/z.p7b") + contentsOf(folder + "/Z.p7b"), "firstsecond");
}

TEST_F(JournalDownload, NeverWritesIntoTheOldFile) {
    offer({{"a", "a.p7b", "new"}});
    QFile old(putFile(folder + "/a.p7b", "old"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(contentsOf(folder + "/a.p7b"), "new");
    EXPECT_EQ(written(), QStringList{"a.p7b"});
}

TEST_F(JournalDownload, WritesNothingOutsideItsFolder) {
    const QString victim = putFile(folder + "-other/victim", "kept");
    putFile(folder + "/sub/placeholder", "");
    ASSERT_TRUE(QFile::link(victim, folder + "/link") && QFile::link(folder + "-other", folder + "/linked") &&
                QFile::link(folder + "-other/new", folder + "/dangling"));
    for (const QString& name :
         QStringList{victim, "../files-other/victim", R"(sub\..\..\files-other\victim)", R"(\new)", "C:new",
                     "link", "linked/new", "dangling", "missing/new", "..", ""}) {
        forget();
        offer({{"a", name, "new"}});
        EXPECT_EQ(engine.download_ANAF_ZRange(), -33030) << name;
        EXPECT_EQ(errors, QList{-33030}) << name;
    }
    EXPECT_EQ(contentsOf(victim), "kept");
    EXPECT_EQ(QDir(folder + "-other").entryList(QDir::Files), QStringList{"victim"});

    offer({{"a", R"(sub\..inside)", "new"}});
    EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
    EXPECT_EQ(contentsOf(folder + "/sub/..inside"), "new");
}

TEST_F(JournalDownload, ReplacesOnlyAPlainFile) {
    for (const QString& path : makeSpecialFiles(folder)) {
        const QString kind = kindOf(path);
        forget();
        offer({{"a", path.section('/', -1), "new"}});
        EXPECT_EQ(engine.download_ANAF_ZRange(), -1) << kind;
        EXPECT_EQ(errors, QList{-1}) << kind;
        EXPECT_EQ(kindOf(path), kind);
    }
}

TEST_F(JournalDownload, CancelledKeepsOnlyTheFinishedFiles) {
    offer({{"a", "a", sampleBytes(4000)}, {"b", "b", sampleBytes(5000)}});
    const struct {
        const QString& bar;
        const char* moment;
        QStringList files;
    } cases[] = {
        {firstBar, "[ 100", {}},
        {secondBar, "[ 76", {}},
        {firstBar, "[ 50", {"a"}},
        {secondBar, "[ 61", {"a"}},
    };
    for (const auto& each : cases) {
        forget();
        cancelAt(each.bar, each.moment);
        EXPECT_EQ(engine.download_ANAF_ZRange(), -33031) << each.moment;
        EXPECT_EQ(errors, QList{-33031}) << each.moment;
        EXPECT_EQ(written(), each.files);
    }
}

TEST_F(JournalDownload, ASinkMayRunItsOwnCommandsMeanwhile) {
    offer({{"a", "a", sampleBytes(7000)}});
    engine.OnSecondProgress_Loop = [this](int) { command(62); };
    engine.OnFirstProgress_Complete = [this] { command(999); };
    EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
    EXPECT_EQ(engine.lastError_Code(), 0);
    EXPECT_EQ(contentsOf(folder + "/a"), sampleBytes(7000));
}

TEST_F(JournalDownload, SendsNoValueThatWouldAddAField) {
    for (const auto& [first, last] : {std::pair{"01-03-25[TAB]", "02-03-25"},
                                      {"01-03-25", "02-03-25\\n"},
                                      {"01-03-25\r", "02-03-25"},
                                      // A bracket that one value opens and the next closes.
                                      {"[x", "y]"}}) {
        engine.put_DateRange_StartValue(first);
        engine.put_DateRange_EndValue(last);
        forget();
        EXPECT_EQ(engine.download_ANAF_DTRange(), -9) << first << ' ' << last;
        EXPECT_EQ(engine.lastError_Code(), -9);
        EXPECT_EQ(errors, QList{-9});
    }
    EXPECT_TRUE(device.requests().isEmpty());

    forget();
    offer({{"a[TAB]b", "a.p7b", "new"}});
    EXPECT_EQ(engine.download_ANAF_ZRange(), -9);
    EXPECT_EQ(device.texts(128).filter(QRegularExpression("^0\t")), QStringList{"0\t1\t2\t"});
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(errors, QList{-9});
}

TEST_F(JournalDownload, StoresWhyItCouldNotStart) {
    engine.put_zRange_StartValue(4);
    engine.put_zRange_EndValue(1);
    EXPECT_EQ(engine.download_ANAF_ZRange(), -9);
    EXPECT_EQ(engine.lastError_Code(), -9);
    engine.put_zRange_EndValue(4);

    const QString blocked = putFile(homePath("file"), "") + "/folder";
    EXPECT_EQ(engine.set_Download_Path(blocked), 0);
    EXPECT_EQ(engine.download_ANAF_ZRange(), -43011);
    EXPECT_EQ(engine.lastError_Code(), -43011);

    engine.DestroyInstance();
    EXPECT_EQ(engine.download_Path(), blocked);
    EXPECT_EQ(engine.download_ANAF_DTRange(), -33022);
    EXPECT_EQ(engine.lastError_Code(), -33022);
    EXPECT_EQ(errors, (QList{-9, -43011, -33022}));
    EXPECT_TRUE(device.requests().isEmpty());
}

TEST_F(JournalDownload, ABlankFolderIsTheCurrentOne) {
    offer({{"a", "a.p7b", "new"}});
    EXPECT_EQ(engine.set_Download_Path("   "), 0);
    EXPECT_EQ(engine.download_ANAF_ZRange(), 0);
    EXPECT_EQ(contentsOf(homePath("a.p7b")), "new");
    EXPECT_FALSE(QFileInfo::exists(homePath("   ")));
}

} // namespace
} // namespace vexo::test
