#include "common/error_codes.h"
#include "front/pages/articles/article_csv.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/front/front_rig.h"

#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTest>

namespace vexo::test {
namespace {

const QStringList saved{"The data was saved in the device."};
const QStringList deleted{"The items were deleted"};

constexpr int nameColumn = 1;
constexpr int vatColumn = 2;
constexpr int priceColumn = 6;

class ArticlesPage : public testing::Test, public LoggedInFront {
protected:
    ArticlesPage() {
        goTo("Sale mode & items");
        device.clearRecords();
    }

    void import(const QByteArray& contents) {
        answers = {true};
        paths = {putFile(homePath("in.csv"), contents)};
        click("bbtnImport");
        takeMessages();
    }

    /// In the table and in the device.
    void provide(const QList<int>& numbers) {
        QByteArray contents = "header\n";
        for (const int plu : numbers) {
            contents += QByteArray::number(plu) + ";Tea;A\n";
            device.state()->articles[plu] = {.name = "Tea"};
        }
        import(contents);
    }

    void operate(const QString& button, const QString& item) {
        click(button);
        click(item);
    }

    void operate(const QString& button, int from, int to) {
        onDialog("fmSelect", [=, this] { enterRange(QString::number(from), QString::number(to)); });
        operate(button, "Range1");
    }

    void enterRange(const QString& from, const QString& to) {
        type("ledFromPLU", from);
        type("ledToPLU", to);
        click("bbtnReadItems");
    }

    QTableView& grid() { return find<QTableView>("dbgArticles"); }

    void select(const QList<int>& rows) {
        grid().clearSelection();
        for (const int row : rows)
            QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::ControlModifier,
                              grid().visualRect(grid().model()->index(row, 0)).center());
    }

    /// Does the deed while the device is busy with the article command that follows `skipped` others.
    void during(int skipped, const std::function<void()>& deed) {
        const auto hold = std::make_shared<sim::Hold>(device.next(107).after(skipped).hold());
        when([hold] { return hold->reached(); },
             [hold, deed] {
                 deed();
                 hold->release();
             });
    }

    void stopDuring(int skipped) {
        during(skipped, [this] { click("bbtnStopRead"); });
    }

    QList<int> shown() {
        QList<int> numbers;
        for (int row = 0; row < rowCount("dbgArticles"); ++row)
            numbers.append(cell("dbgArticles", row, 0).toInt());
        return numbers;
    }

    /// The PLUs of the article commands since the last call.
    QList<int> addressed() {
        QList<int> numbers;
        for (const QString& text : device.texts(107))
            numbers.append(text.section('\t', 1, 1).toInt());
        device.clearRecords();
        return numbers;
    }

    QList<int> exported() {
        QList<int> numbers;
        for (const QString& line : splitLines(decodeText(contentsOf(file))).mid(1))
            numbers.append(line.section('"', 1, 1).toInt());
        return numbers;
    }

    const QString file = homePath("out.csv");
};

TEST_F(ArticlesPage, ImportedArticlesComeBackFromTheDeviceAndAreExportedUnchanged) {
    const QByteArray contents = encodeText(joinLines({
        R"("PLU";"Name";"VAT";"Stock";"Dept";"PriceType";"Price";"Turnover";"SoldQty";"StockQty";"MUnit";"Bar1";"Bar2";"Bar3";"Bar4";)",
        R"("2";"Brânză; "Dacia"";"B";"3";"4";"1";"0.29";"0.00";"0.000";"1.250";"5";"11";"22";"33";"44";)",
        R"("5";"Tea [0.5]";"G";"1";"0";"0";"3.50";"0.00";"0.000";"10.000";"0";"";"";"";"";)",
    }));
    EXPECT_FALSE(isEnabled("bbtnSendItems") || isEnabled("bbtnExport") || isEnabled("bbtnClear"));
    import(contents);
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(device.texts(107).value(0),
              "P\t2\t2\t4\t3\t1\t0.29\t\t1.250\t11\t22\t33\t44\tBrânză; \"Dacia\"\t5\t");
    EXPECT_EQ(takeMessages(), saved);

    click("bbtnClear");
    EXPECT_FALSE(isEnabled("bbtnExport"));
    device.clearRecords();
    operate("bbtnReadItems", "All1");
    EXPECT_EQ(device.texts(107), (QStringList{"F\t\t", "L\t\t", "R\t2\t", "R\t3\t", "R\t4\t", "R\t5\t"}));

    paths = {file};
    operate("bbtnExport", "All1");
    EXPECT_EQ(contentsOf(file), contents);
    EXPECT_EQ(takeMessages(), QStringList{"Successfull export to file: \r\n" + file});
    EXPECT_EQ(errorLog(), "");
}

TEST_F(ArticlesPage, AFileThatATodaysToolWroteReachesTheDeviceAsWritten) {
    import(QString("header\n1;ăâîșț ĂÂÎȘȚ;A\n").toUtf8());
    EXPECT_EQ(cell("dbgArticles", 0, nameColumn), "ăâîșț ĂÂÎȘȚ");
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(device.texts(107).value(0).section('\t', 13, 13), "ăâîşţ ĂÂÎŞŢ");
}

TEST_F(ArticlesPage, ALineBreakThatASpreadsheetWroteInANameMakesNoOtherArticle) {
    device.state()->articles[12] = {.name = "Box", .price = 450};
    const QByteArray contents = encodeText(joinLines({
        front::csvHeader(),
        R"("1";"Box of)",
        R"(12";"A";"1";"1";"0";"3";"0";"0";"0";"0";"";"";"";"";)",
        R"("2";"Tea";"A";"1";"1";"0";"2";"0";"0";"0";"0";"";"";"";"";)",
    }));
    answers = {true};
    paths = {putFile(homePath("in.csv"), contents)};
    click("bbtnImport");
    EXPECT_EQ(takeMessages(),
              QStringList{"The device would not get these lines of the file as they are written:\r\n"
                          "Line 2, Name: the text holds a line break, which the device can't print\r\n"
                          "Import the file all the same?"});
    EXPECT_EQ(shown(), (QList{1, 2}));
    EXPECT_EQ(cell("dbgArticles", 0, nameColumn), "Box of\r\n12");

    operate("bbtnSendItems", "All1");
    EXPECT_EQ(addressed(), (QList{1, 2}));
    EXPECT_EQ(device.state()->articles[12].price, 450);
    EXPECT_EQ(takeMessages(), saved);
}

TEST_F(ArticlesPage, AnExportKeepsEveryLetterOfTheNames) {
    answers = {true};
    paths = {putFile(homePath("in.csv"), QString("header\n1;Crème brûlée;A\n").toUtf8()), file};
    click("bbtnImport");
    EXPECT_TRUE(takeMessages().value(0).contains("Line 2, Name: the device's code page has no èû"));
    operate("bbtnExport", "All1");
    EXPECT_EQ(contentsOf(file),
              "\xEF\xBB\xBF" + joinLines({front::csvHeader(), R"("1";"Crème brûlée";"A";"1";"0";"0";"0.00";)"
                                                              R"("0.00";"0.000";"0.000";"";"";"";"";"";)"})
                                   .toUtf8());
    EXPECT_EQ(takeMessages(), QStringList{"Successfull export to file: \r\n" + file});

    answers = {true, true};
    paths = {file};
    click("bbtnImport");
    EXPECT_EQ(cell("dbgArticles", 0, nameColumn), "Crème brûlée");
}

TEST_F(ArticlesPage, AFileOfUtf8WithAByteOfAnotherCodePageIsReadOnlyWhenTheUserAgrees) {
    provide({1});
    const QByteArray contents = QString("header\n5;Pâine albă;A\n6;Caf").toUtf8() + "\xE9;A\n";
    for (const bool goOn : {false, true}) {
        answers = {true, goOn};
        paths = {putFile(homePath("in.csv"), contents)};
        click("bbtnImport");
        EXPECT_TRUE(boxes.last().text.contains(
            "Line 3: the byte E9h there is not UTF-8, so the whole file is read in code page 1250"));
        EXPECT_EQ(shown(), (goOn ? QList{5, 6} : QList{1}));
    }
}

TEST_F(ArticlesPage, AnImportSaysWhatTheDeviceWouldGetOtherwiseAndTheUserDecides) {
    provide({1});
    const QString changed = "header\n5;Tea;A;1;0;0;7.999\n6;Ceai Ω;A\n5;Tea;A\n";
    for (const bool goOn : {false, true}) {
        answers = {true, goOn};
        paths = {putFile(homePath("in.csv"), changed.toUtf8())};
        click("bbtnImport");
        EXPECT_EQ(boxes.last().text,
                  "The device would not get these lines of the file as they are written:\r\n"
                  "Line 2, Price: 7.999 has more decimals than the device keeps, and becomes 8.00\r\n"
                  "Line 3, Name: the device's code page has no Ω, and the device gets ? for it\r\n"
                  "Line 4, PLU: 5 is also on line 2, and the device keeps only the last of them\r\n"
                  "Import the file all the same?");
        EXPECT_EQ(shown(), (goOn ? QList{5, 6, 5} : QList{1}));
    }

    QByteArray repeated = "header\n";
    for (int line = 0; line < 25; ++line)
        repeated += "1;Tea\n";
    answers = {true, false};
    paths = {putFile(homePath("in.csv"), repeated)};
    click("bbtnImport");
    const QStringList lines = boxes.last().text.split("\r\n");
    EXPECT_EQ(lines.size(), 23);
    EXPECT_EQ(lines.value(21), "... and 4 more lines like these");
}

TEST_F(ArticlesPage, RowsAreEnteredCorrectedAndDeletedInTheGrid) {
    click("nbInsert");
    click("nbCancel");
    EXPECT_EQ(rowCount("dbgArticles"), 0);

    click("nbInsert");
    editCell("dbgArticles", 0, 0, "200001");
    ASSERT_TRUE(eventually([this] { return !boxes.isEmpty(); }));
    EXPECT_EQ(takeMessages(), QStringList{"PLU: 200001 is not between 1 and 200000"});
    editCell("dbgArticles", 0, 0, "9");
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(statusText(), "PLU 9, VAT: the field is empty");
    EXPECT_TRUE(errorLog().contains("\"SaveAllInGrid\":Exception in method \"SaveItem\":"));

    editCell("dbgArticles", 0, nameColumn, "Salt");
    click("nbCancel");
    EXPECT_EQ(cell("dbgArticles", 0, nameColumn), "");

    editCell("dbgArticles", 0, vatColumn, "b");
    editCell("dbgArticles", 0, priceColumn, "2.675");
    grid().setCurrentIndex(grid().model()->index(0, nameColumn));
    QTest::keyClick(&grid(), Qt::Key_F2);
    QTest::keyClicks(grid().indexWidget(grid().currentIndex()), "still typing");
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(device.texts(107), QStringList{"P\t9\t2\t\t\t\t2.68\t\t0.000\t\t\t\t\tstill typing\t0\t"});

    answers = {false, true};
    click("nbDelete");
    EXPECT_EQ(shown(), QList{9});
    click("nbDelete");
    EXPECT_FALSE(isEnabled("bbtnSendItems"));
}

TEST_F(ArticlesPage, TheVatListFollowsTheDevicesRegistration) {
    provide({1});
    const auto choices = [this](const QString& registered) {
        device.setParameter("UserIsVatRegistered", registered);
        click("mmRefresh");
        const QModelIndex vat = grid().model()->index(0, vatColumn);
        grid().setCurrentIndex(vat);
        grid().edit(vat);
        const int count = dynamic_cast<QComboBox&>(*grid().indexWidget(vat)).count();
        click("nbCancel");
        return count;
    };
    EXPECT_EQ(choices("1"), 7);
    EXPECT_EQ(choices("0"), 2);
}

TEST_F(ArticlesPage, SendsARangeInPluOrderAndASelectionInItsOwn) {
    provide({9, 3, 5, 1});
    click("bbtnSendItems");
    EXPECT_FALSE(isEnabled("popmiSelected"));
    onDialog("fmSelect", [this] { enterRange("3", "8"); });
    click("Range1");
    EXPECT_TRUE(addressed().isEmpty() && takeMessages().isEmpty());

    operate("bbtnSendItems", 3, 9);
    EXPECT_EQ(addressed(), (QList{3, 5, 9}));
    select({2, 0, 3});
    operate("bbtnSendItems", "popmiSelected");
    EXPECT_EQ(addressed(), (QList{5, 9, 1}));
    EXPECT_EQ(takeMessages(), saved + saved);
}

TEST_F(ArticlesPage, SendingEndsAtARefusalOrAtStopButSkipsNoRow) {
    provide({1, 2, 3, 4});
    device.next(107).after(1).refuse(-111005);
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(addressed(), (QList{1, 2}));
    EXPECT_FALSE(statusText().isEmpty());
    EXPECT_EQ(takeMessages().size(), 1);

    stopDuring(2);
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(addressed(), (QList{1, 2, 3}));
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_FALSE(isEnabled("bbtnStopRead"));

    during(1, [this] { grid().setCurrentIndex(grid().model()->index(3, 0)); });
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(addressed(), (QList{1, 2, 3, 4}));
    EXPECT_EQ(takeMessages(), saved);
}

TEST_F(ArticlesPage, ASendThatFailsNamesTheArticleWhereItStoppedAndCountsThoseSent) {
    provide({1, 2, 3, 4});
    device.next(107).after(1).refuse(-111005);
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(takeMessages(), QStringList{"The device refused the article with PLU 2: " +
                                          dataM.link.CSFP_ROU.get_ErrorMessageByCode(-111005) +
                                          "\r\n1 of 4 articles were sent before it."});

    dataM.link.CSFP_ROU.put_read_TimeOutValue(1000);
    device.next(107).after(2).times(100).fail(sim::Fault::Unheard);
    operate("bbtnSendItems", "All1");
    EXPECT_EQ(takeMessages(), QStringList{"The device did not answer for the article with PLU 3: " +
                                          dataM.link.CSFP_ROU.get_ErrorMessageByCode(err::timeout) +
                                          " Whether it took that article is not known.\r\n"
                                          "2 of 4 articles were sent before it."});
}

TEST_F(ArticlesPage, SendsAndReadsWithoutTheEventsOfEachFrameAndPutsThemBack) {
    client::TCFD_VEXO& engine = dataM.link.CSFP_ROU;
    engine.set_CommunicationEvents(true, true, true, true, false, false);
    const auto events = std::make_shared<int>(0);
    engine.OnSendCommand = engine.OnReceiveAnswer = [events](auto&&...) { ++*events; };
    engine.OnStatusChange = [events] { ++*events; };
    provide({1, 2, 3});
    operate("bbtnSendItems", "All1");
    operate("bbtnReadItems", "All1");
    EXPECT_EQ(shown(), (QList{1, 2, 3}));
    EXPECT_EQ(*events, 0);
    EXPECT_TRUE(engine.active_OnSendCommand() && engine.active_OnWait() && engine.active_OnReceiveAnswer() &&
                engine.active_OnStatusChange());
    EXPECT_FALSE(engine.active_OnError());
}

TEST_F(ArticlesPage, ANameThatWouldShiftTheFieldsIsRefusedBeforeAnyRowIsSent) {
    import("header\n1;Tea\n2;Salt\\tbig\n");
    operate("bbtnSendItems", "All1");
    EXPECT_TRUE(takeMessages().value(0).startsWith("PLU 2: A text for the device can't contain a tab"));
    EXPECT_TRUE(addressed().isEmpty());
}

TEST_F(ArticlesPage, AReadStopsAtADroppedLinkAndTheNextOneReadsAll) {
    provide({1, 3, 5, 7});
    device.next(107).containing("R\t4").fail(sim::Fault::HangUpBefore);
    operate("bbtnReadItems", 1, 200'000);
    EXPECT_EQ(shown(), (QList{1, 3}));
    EXPECT_TRUE(statusText().endsWith(dataM.errMsg.msg_ConnectedAgain));

    operate("bbtnReadItems", "All1");
    EXPECT_EQ(shown(), (QList{1, 3, 5, 7}));
}

TEST_F(ArticlesPage, AReadKeepsItsRowsWhenItIsStoppedOrMeetsNonsense) {
    provide({1, 2, 3});
    stopDuring(1);
    operate("bbtnReadItems", 1, 3);
    EXPECT_EQ(shown(), (QList{1, 2}));

    device.next(107).containing("R\t2").answer("0\t2\t1\t0\t1\t0\tfree\t");
    operate("bbtnReadItems", 1, 3);
    EXPECT_EQ(shown(), QList{1});
    EXPECT_EQ(statusText(), "PLU 2, Price: 'free' is not a valid number");
    EXPECT_TRUE(errorLog().contains("\"ReadItems_inRange\":Exception in method \"ReadItem\":"));
}

TEST_F(ArticlesPage, RowsLeaveTheTableExactlyWhenTheDeviceHasDeletedThem) {
    provide({9, 3, 5, 1, 7, 8, 2});
    device.next(107).refuse(-103004);
    operate("bbtnDelete", 3, 6);
    EXPECT_EQ(shown().size(), 7);

    // This Stop has no loop to end, and must not be kept for the next one.
    stopDuring(0);
    operate("bbtnDelete", 3, 6);
    EXPECT_EQ(shown(), (QList{9, 1, 7, 8, 2}));
    select({4, 0});
    operate("bbtnDelete", "popmiSelected");
    EXPECT_EQ(shown(), (QList{1, 7, 8}));
    EXPECT_EQ(takeMessages(), deleted + deleted);

    select({1, 2});
    stopDuring(0);
    operate("bbtnDelete", "popmiSelected");
    EXPECT_EQ(shown(), (QList{1, 8}));

    operate("bbtnDelete", "All1");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(takeMessages(), QStringList{"All items in device are cleared"});
    EXPECT_EQ(device.texts(107),
              (QStringList{"D\t3\t6\t", "D\t3\t6\t", "D\t2\t\t", "D\t9\t\t", "D\t7\t\t", "D\tA\t\t"}));
}

TEST_F(ArticlesPage, TheRangeDialogStaysOpenUntilItsNumbersAreSound) {
    onDialog("fmSelect", [this] {
        enterRange("5", "3");
        enterRange("5", "200001");
        type("ledFromPLU", "-1");
        type("ledToPLU", "3");
        EXPECT_EQ(text("ledFromPLU"), "");
        click("bbtnCancel");
    });
    operate("bbtnReadItems", "Range1");
    EXPECT_EQ(takeMessages(),
              (QStringList{"FromID cannot be greater than ToID", "ToID cannot be greater than 200000",
                           "You cant enter text or negative numbers."}));
    EXPECT_TRUE(addressed().isEmpty());
}

TEST_F(ArticlesPage, AnExportHoldsExactlyTheChosenRows) {
    provide({50, 7, 30, 3, 20});
    paths = {file, file, file};
    operate("bbtnExport", "All1");
    EXPECT_EQ(exported(), (QList{3, 7, 20, 30, 50}));
    operate("bbtnExport", 5, 40);
    EXPECT_EQ(exported(), (QList{7, 20, 30}));
    select({2, 1});
    operate("bbtnExport", "popmiSelected");
    EXPECT_EQ(exported(), (QList{30, 7}));
}

TEST_F(ArticlesPage, AnExportOfAllHoldsEveryRowOfTheTable) {
    import("header\n9;Tea;A\n;No number;A\n3;Salt;A\n");
    paths = {file};
    operate("bbtnExport", "All1");
    EXPECT_EQ(exported(), (QList{0, 3, 9}));
}

TEST_F(ArticlesPage, AnExportThatIsStoppedOrFailsLeavesNoFileAndClaimsNoSuccess) {
    provide({1, 2});
    {
        const front::ScopedPathChooser stopsAtOnce([this](QWidget*, const front::FileChoice&) {
            click("bbtnStopRead");
            return std::optional(file);
        });
        operate("bbtnExport", "All1");
    }
    EXPECT_TRUE(takeMessages().isEmpty());

    paths = {homePath("missing/out.csv"), file};
    operate("bbtnExport", "All1");
    EXPECT_TRUE(takeMessages().join('|').startsWith("Export FAILED:"));
    editCell("dbgArticles", 1, nameColumn, "\"Best\"; tea");
    operate("bbtnExport", "All1");
    EXPECT_TRUE(takeMessages().join('|').startsWith("Export FAILED:\r\nPLU 2, Name:"));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ArticlesPage, OnlyASoundFileThatTheUserAgreedToReplacesTheTable) {
    provide({1, 2});
    answers = {false};
    click("bbtnImport");
    EXPECT_EQ(boxes.last().caption, "Import clears current table!");
    EXPECT_EQ(choosers.size(), 1);

    answers = {true};
    paths = {homePath("missing.csv")};
    click("bbtnImport");
    EXPECT_EQ(boxes.last().text, "File name is incorrect");

    import("header\n5;Tea\nsix;Salt\n");
    EXPECT_EQ(boxes.last().text, "Import FAILED:\r\nLine 3, PLU: 'six' is not a valid integer value");
    EXPECT_EQ(shown(), (QList{1, 2}));

    import("header\n");
    EXPECT_EQ(boxes.last().text, "Import FAILED:\r\nThe file holds no article, so nothing was read");
    EXPECT_EQ(shown(), (QList{1, 2}));
}

} // namespace
} // namespace vexo::test
