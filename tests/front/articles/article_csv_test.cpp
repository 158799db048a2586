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
                             ";\"", "1,5 l", "Brânză"})
        EXPECT_EQ(parseLines({csvLine(named(name))}).articles, QList{named(name)}) << name;
    for (const char* name : {"\"Best\"; tea", "\";", "two\nlines", "two\rlines"})
        EXPECT_THROW(csvLine(named(name)), Error) << name;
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
