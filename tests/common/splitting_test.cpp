#include "common/error_codes.h"
#include "common/misc.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

TEST(AnswerFields, EmptyOnesAreKeptExceptAfterTheLastDelimiter) {
    const struct {
        QString answer;
        QStringList delimiters;
        QStringList fields;
    } cases[] = {
        {"0\t12\t", {"\t"}, {"0", "12"}},
        {"\t\t", {"\t"}, {"", ""}},
        {"a\t\tb", {"\t"}, {"a", "", "b"}},
        {"1,2 3X4", {",", " ", "x"}, {"1", "2", "3", "4"}},
        {"a\r\nb", {"\r\n", ""}, {"a\r\nb"}},
        {"a\tb", {}, {"a\tb"}},
        {"", {"\t"}, {}},
    };
    for (const auto& c : cases) {
        QStringList fields{"left over"};
        EXPECT_EQ(TFDMisc::fillAnswerList(c.answer, c.delimiters, fields), c.fields.size());
        EXPECT_EQ(fields, c.fields) << c.answer;
    }
}

TEST(DelimitedValues, AreTakenOffTheFrontOneByOne) {
    QString source = "12,,3-4";
    EXPECT_EQ(TFDMisc::get_Value_Before(source, ",", false), "12");
    EXPECT_EQ(TFDMisc::get_Value_Before(source, ",", true), "12");
    EXPECT_EQ(TFDMisc::get_Value_Before(source, ",", true), "");
    EXPECT_EQ(TFDMisc::get_Value_Before(source, ",", true, "-"), "34");
    EXPECT_EQ(source, "");
}

TEST(DelimitedValues, TheClosingDelimiterStaysInTheSource) {
    QString source = ";A;B";
    EXPECT_EQ(TFDMisc::get_Value_BetweenDelimiters(source, false, true, ";", ";"), ";A;B");
    EXPECT_EQ(TFDMisc::get_Value_BetweenDelimiters(source, true, true, ";", ";"), "A");
    EXPECT_EQ(source, ";B");
    EXPECT_EQ(TFDMisc::get_Value_BetweenDelimiters(source, true, true, ";", ""), "B");
    EXPECT_EQ(source, "B");
}

TEST(DelimitedValues, TheLongestDelimiterWins) {
    EXPECT_EQ(TFDMisc::get_Values_AfterDelimiters("a<=b<c", {"<", "<=", ""}), (QStringList{"b", "c"}));
    EXPECT_EQ(TFDMisc::get_FirstValue_AfterDelimiter("abc", {"<"}), "");
}

TEST(Csv, ACellLosesLeadingBlanksUnlessItIsAllBlank) {
    EXPECT_EQ(TFDMisc::csv_This(" \tx "), "\"x \";");
    EXPECT_EQ(TFDMisc::csv_This("   "), "\"   \";");
}

TEST(Csv, ARowIsReadOnlyWhenItIsWellFormed) {
    const QStringList expected{"PLU", "a;b", "", "c"};
    QStringList cells;
    for (const char* row : {R"("PLU";"a;b";"";"c")", R"( "PLU";"a;b";"";"c"; )"}) {
        EXPECT_EQ(TFDMisc::fill_CSV_ToList(row, "PLU", cells), err::none);
        EXPECT_EQ(cells, expected);
    }
    for (const char* row : {"", "\"", "\";", "a;\"b\"", "\"a\";b"})
        EXPECT_EQ(TFDMisc::fill_CSV_ToList(row, cells), err::csvMalformed) << row;
    EXPECT_EQ(TFDMisc::fill_CSV_ToList("\"Name\";", "PLU", cells), err::csvHeaderRow);
    EXPECT_EQ(cells, expected);
}

} // namespace
} // namespace vexo::test
