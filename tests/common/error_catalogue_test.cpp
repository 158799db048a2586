#include "common/error_catalogue.h"
#include "common/error_codes.h"
#include "common/error_texts/tables.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

using Language = TErrorLanguages;

QString defaultText(int code) {
    return QString("General error/Unknown error. [%1]").arg(code);
}

TEST(ErrorCatalogue, GivesTheTextInTheLanguageOrElseInEnglish) {
    const struct {
        int code;
        TErrorLanguages language;
        QString text;
    } cases[] = {
        {err::none, Language::Poland, "No error"},
        {err::inputOutput, Language::English, "Input/Output error"},
        {err::statusBitsRaised, Language::Poland, "Błąd."},
        {err::inputMissing, Language::Romanian, "Missing input parameter. [INPUT]"},
        {err::csvMalformed, Language::Bulgarian, R"(CSV файла не е във формат  ("";"";"";))"},
        {err::deviceNoMoreData, Language::Romanian, "Eroare generala AMEF: Lipsa informatii"},
        {err::deviceJournalEmpty, Language::Russian, "Нет записей"},
        {err::deviceNotConnected, Language::Russian, "Device not connected"},
        {5, Language::Bulgarian, "The value is outside limits"},
        {-112108, Language::Russian, "Invalid syntax of parameter 8"},
        {-112216, Language::Romanian, "Valoare incorecta a parametrului 16."},
        {-150001, Language::Bulgarian, "Синтактична грешка"},
        {-170000, Language::English, "USB error: Host init error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_ErrorTextByCode(c.code, c.language), c.text) << c.code;
}

TEST(ErrorCatalogue, NamesTheCodeWhenNoTableHasItInTheLanguage) {
    for (const int code :
         {53, -26, -32999, -33066, -100000, -101499, -101501, -150000, -150609, -200001, INT_MAX, INT_MIN})
        EXPECT_EQ(get_ErrorTextByCode(code, Language::English), defaultText(code));
    for (const int code : {5, -42000, -110905, -150001, -150500})
        EXPECT_EQ(get_ErrorTextByCode(code, Language::Poland), defaultText(code));
    EXPECT_EQ(get_ErrorTextByCode(5, Language::Romanian), defaultText(5));
}

TEST(ErrorCatalogue, AGapInATableHasAnEmptyText) {
    for (const int code : {-24, -10501, -20500, -101002, -111038, -112117, -115500, -150500})
        EXPECT_EQ(get_ErrorTextByCode(code, Language::Romanian), "") << code;
}

TEST(ErrorCatalogue, EveryRowCanBeReached) {
    for (const error_texts::Table& table : error_texts::tables) {
        EXPECT_EQ(get_ErrorTableIndex(table.lowest), table.number);
        EXPECT_EQ(get_ErrorTableIndex(table.highest), table.number);
        for (const error_texts::Row& row : table.rows)
            EXPECT_EQ(get_ErrorTextByCode(row.code, Language::English), row.en) << row.code;
    }
}

TEST(ErrorCatalogue, EachHalfOfTheClassifierKnowsOnlyItsOwnCodes) {
    EXPECT_EQ(get_SFErrorTableIndex(err::scriptEmpty), 49);
    EXPECT_EQ(get_FDErrorTableIndex(err::scriptEmpty), 0);
    EXPECT_EQ(get_SFErrorTableIndex(err::deviceInputOutput), 0);
    EXPECT_EQ(get_FDErrorTableIndex(err::deviceInputOutput), 3);
    EXPECT_EQ(get_ErrorTableIndex(err::none), 0);
}

} // namespace
} // namespace vexo::test
