#include "front/core/errors.h"
#include "front/pages/articles/article_csv.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/support/testing.h"

#include <QStringEncoder>

namespace vexo::front {
namespace {

const Article tea{.PLU = 7,
                  .Name = "Tea",
                  .VAT = "A",
                  .Stock = 1,
                  .Dept = 2,
                  .PriceType = 0,
                  .Price = toDecimal("3.5"),
                  .StockQty = 10};

Article named(const QString& name) {
    Article article = tea;
    article.Name = name;
    return article;
}

CsvImport parseLines(const QStringList& lines) {
    return parseArticlesCsv(encodeText("any header\r\n" + joinLines(lines)));
}

TEST(ArticleCsv, WritesEveryValueInQuotesWithASemicolon) {
    EXPECT_EQ(csvHeader(), R"("PLU";"Name";"VAT";"Stock";"Dept";"PriceType";"Price";"Turnover";"SoldQty";)"
                           R"("StockQty";"MUnit";"Bar1";"Bar2";"Bar3";"Bar4";)");
    EXPECT_EQ(csvLine(tea), R"("7";"Tea";"A";"1";"2";"0";"3.50";"0.00";"0.000";"10.000";"0";"";"";"";"";)");
}

TEST(ArticleCsv, ANameEitherComesBackAsItWasOrIsRefused) {
    for (const char* name : {"Tea", "", " two  blanks ", "Tea; green", ";", "12\"", "\"", "\"Best\" tea",
                             ";\"", "1,5 l", "Brânză", "two\nlines", "two\r\nlines", "\"two\nlines\""})
        EXPECT_EQ(parseLines({csvLine(named(name))}).articles, QList{named(name)}) << name;
    for (const char* name : {"\"Best\"; tea", "\";", "say \"\"hi\"\"", "\"\"", "a\"\nb", "a\"\r"})
        EXPECT_THROW(csvLine(named(name)), Error) << name;
}

TEST(ArticleCsv, ReadsQuotedValuesAsSpreadsheetsAndOlderVersionsWriteThem) {
    const std::pair<const char*, QString> cases[] = {
        {R"(1;"Tea; green";A)", "Tea; green"},
        {"1;\"Box of\r\n12\";A", "Box of\r\n12"},
        {R"(1;"12"" TV";A)", "12\" TV"},
        {R"(1;"say ""hi""";A)", "say \"hi\""},
        {R"(1;"""";A)", "\""},
        // As older versions wrote a quotation mark: as it stands.
        {R"(1;"12"";A)", "12\""},
        {R"(1;"Brânză; "Dacia"";A)", "Brânză; \"Dacia\""},
        {R"(1;12" TV;A)", "12\" TV"},
    };
    for (const auto& [line, name] : cases) {
        const CsvImport file = parseLines({line});
        ASSERT_EQ(file.articles.size(), 1) << line;
        EXPECT_EQ(file.articles[0].Name, name) << line;
        EXPECT_EQ(file.articles[0].VAT, "A") << line;
    }
}

TEST(ArticleCsv, ALineBreakInQuotesStaysInItsValueAndIsNamed) {
    const QString file = csvHeader() + "\r\n" + R"("1";"Box of)" + "\r\n" +
                         R"(12";"A";"1";"1";"0";"3";"0";"0";"0";"0";"";"";"";"";)" + "\r\n" +
                         R"("2";"Tea";"A";"1";"1";"0";"2";"0";"0";"0";"0";"";"";"";"";)" + "\r\n2;Tea\r\n";
    const CsvImport read = parseArticlesCsv(encodeText(file));
    ASSERT_EQ(read.articles.size(), 3);
    EXPECT_EQ(read.articles[0].PLU, 1);
    EXPECT_EQ(read.articles[0].Name, "Box of\r\n12");
    EXPECT_EQ(fieldText(read.articles[0], ArticleField::Price), "3.00");
    EXPECT_EQ(read.articles[1].PLU, 2);
    EXPECT_EQ(read.changes,
              (QStringList{"Line 2, Name: the text holds a line break, which the device can't print",
                           "Line 5, PLU: 2 is also on line 4, and the device keeps only the last of them"}));
}

TEST(ArticleCsv, AQuotationMarkThatIsNeverClosedIsNamedAndNothingIsTaken) {
    for (const char* last : {"2;\"Salt;A", "2;\"Salt;A\r\n3;Tea;A\r\n", "2;Salt;A;\""}) {
        const CsvImport file = parseLines({"1;Tea;A", last});
        EXPECT_EQ(file.error, "Line 3, a quotation mark opens a value that is never closed") << last;
        EXPECT_TRUE(file.articles.isEmpty());
    }
}

TEST(ArticleCsv, AFileWithoutArticlesSaysThatNothingWasRead) {
    for (const QByteArray contents : {"", "\xEF\xBB\xBF", "header only", "header\r\n\r\n;;;\r\n  ;\r\n"}) {
        const CsvImport file = parseArticlesCsv(contents);
        EXPECT_EQ(file.error, "The file holds no article, so nothing was read") << contents.data();
        EXPECT_FALSE(file.stopped);
    }
}

TEST(ArticleCsv, ANameIsAsLongAsWhatTheDeviceGets) {
    const QString commaBelow = "s\u0326";
    // With the length that the error names, or 0 for a name that fits.
    const std::pair<QString, int> cases[] = {
        {commaBelow.repeated(72), 0},
        {QString("a\u0301").repeated(72), 0},
        {commaBelow.repeated(73), 73},
        {QString("ș").repeated(73), 73},
    };
    for (const auto& [name, length] : cases) {
        const CsvImport file = parseArticlesCsv(QString("header\r\n1;" + name + ";A").toUtf8());
        if (length == 0)
            EXPECT_EQ(file.articles.value(0).Name, name);
        else
            EXPECT_EQ(
                file.error,
                QString("Line 2, Name: the text has %1 characters, and there is room for 72").arg(length));
    }
}

TEST(ArticleCsv, AnExportStaysInTheCodePageUnlessANameNeedsMore) {
    CsvFile held;
    held.add(named("Brânză şvaiţer"));
    held.add(tea);
    EXPECT_EQ(held.contents(),
              encodeText(joinLines({csvHeader(), csvLine(named("Brânză şvaiţer")), csvLine(tea)})));
    // The code page's bytes of "Ă˘" are those of "â" in UTF-8.
    for (const char* name : {"Crème brûlée", "Brânză șvaițer", "Жук", "Ă˘"}) {
        CsvFile file;
        file.add(tea);
        file.add(named(name));
        const QString text = joinLines({csvHeader(), csvLine(tea), csvLine(named(name))});
        EXPECT_EQ(file.contents(), "\xEF\xBB\xBF" + text.toUtf8()) << name;
        EXPECT_EQ(parseArticlesCsv(file.contents()).articles, (QList{tea, named(name)})) << name;
    }
}

TEST(ArticleCsv, SaysWhereAFileOfUtf8StopsBeingIt) {
    const QByteArray contents = QString("header\r\n1;Pâine albă;A\r\n2;Caf").toUtf8() + "\xE9" + ";A\r\n";
    const CsvImport file = parseArticlesCsv(contents);
    EXPECT_EQ(file.changes.value(0), "Line 3: the byte E9h there is not UTF-8, so the whole file is read in "
                                     "code page 1250, and what it holds in UTF-8 comes out as other letters");
    EXPECT_EQ(file.articles.value(0).Name, decodeText(QString("Pâine albă").toUtf8()));
    // A file of an older program has no UTF-8 in it to be read otherwise.
    EXPECT_TRUE(parseArticlesCsv(encodeText("header\r\n1;Pâine albă;A\r\n2;Brânză;A")).changes.isEmpty());
}

TEST(ArticleCsv, ReadsWhatASpreadsheetMakesOfTheFile) {
    const CsvImport file = parseLines({"1 200;Tea;b;;;1;1 234,50;\"0,5\";;;;594 123", "", ";;;;", "8;Salt"});
    ASSERT_EQ(file.articles.size(), 2);
    EXPECT_EQ(csvLine(file.articles[0]),
              R"("1200";"Tea";"b";"1";"0";"1";"1234.50";"0.50";"0.000";"0.000";"";"594123";"";"";"";)");
    EXPECT_EQ(csvLine(file.articles[1]),
              R"("8";"Salt";"1";"1";"0";"0";"0.00";"0.00";"0.000";"0.000";"";"";"";"";"";)");
}

TEST(ArticleCsv, FollowsAByteOrderMark) {
    const Article cheese = named("Brânză șvaițer");
    for (const auto encoding : {QStringEncoder::Utf8, QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        const QByteArray contents = encoder(csvHeader() + '\n' + csvLine(cheese));
        EXPECT_EQ(parseArticlesCsv(contents).articles, QList{cheese}) << encoding;
    }
}

TEST(ArticleCsv, ReadsUtf8WithoutAMarkAndOlderFilesAsBefore) {
    const Article cheese = named("Brânză ăâîșț ĂÂÎȘȚ");
    const QString file = csvHeader() + '\n' + csvLine(cheese);
    EXPECT_EQ(parseArticlesCsv(file.toUtf8()).articles, QList{cheese});
    EXPECT_EQ(parseArticlesCsv(encodeText(file)).articles, QList{named("Brânză ăâîşţ ĂÂÎŞŢ")});
}

TEST(ArticleCsv, NamesTheLinesThatTheDeviceWouldNotGetAsWritten) {
    const QStringList lines = {
        "header", "5;Tea;A;1;0;0;7.999",          "6;Ceai Ω verde Ω;A;;;;7,50", "5;Tea",
        "",       "7;Salt;A;1;0;0;1.0000;;;;;Ω1", "5;Tea;A;1;0;0;1e-3",         ";No number"};
    const CsvImport file = parseArticlesCsv(joinLines(lines).toUtf8());
    EXPECT_EQ(file.articles.size(), 6);
    EXPECT_EQ(file.changes,
              (QStringList{
                  "Line 2, Price: 7.999 has more decimals than the device keeps, and becomes 8.00",
                  "Line 3, Name: the device's code page has no Ω, and the device gets ? for it",
                  "Line 4, PLU: 5 is also on line 2, and the device keeps only the last of them",
                  "Line 6, Bar1: the device's code page has no Ω, and the device gets ? for it",
                  "Line 7, PLU: 5 is also on line 2, and the device keeps only the last of them",
                  "Line 7, Price: 1e-3 has more decimals than the device keeps, and becomes 0.00",
              }));
    EXPECT_TRUE(parseArticlesCsv(QString("header\r\n1;Жук").toUtf8(), {}, 1251).changes.isEmpty());
}

TEST(ArticleCsv, ABadLineIsNamedAndNothingIsTaken) {
    const std::pair<QString, QString> cases[] = {
        {"x;Tea", "Line 4, PLU: 'x' is not a valid integer value"},
        {"200001;Tea", "Line 4, PLU: 200001 is not between 1 and 200000"},
        {"1;Tea; green;A", "Line 4, VAT: the text has 5 characters, and there is room for 1"},
        {"1;Tea;A;100", "Line 4, Stock: 100 is not between 1 and 99"},
        {"1;Tea;A;1;0;0;1.234,50", "Line 4, Price: '1.234.50' is not a valid number"},
    };
    for (const auto& [line, error] : cases) {
        const CsvImport file = parseLines({csvLine(tea), "", line, "y"});
        EXPECT_EQ(file.error, error);
        EXPECT_TRUE(file.articles.isEmpty());
    }
}

TEST(ArticleCsv, ALongFileLosesNoLineAndCountsThemAll) {
    const QByteArray contents = "header\r\n" + QByteArray("7;Tea\r\n").repeated(5000);
    EXPECT_EQ(parseArticlesCsv(contents).articles.size(), 5000);
    EXPECT_TRUE(parseArticlesCsv(contents + "x").error.startsWith("Line 5002,"));
}

} // namespace
} // namespace vexo::front
