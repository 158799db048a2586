#include "common/misc.h"
#include "platform/code_page.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

struct Case {
    QString text;
    QString expected;
};

TEST(SpecialSymbols, AreExpandedInsideAText) {
    const Case cases[] = {
        {"12[TAB]34[lf]", "12\t34\n"},
        {"[new line][LINE BREAK][\\r][Ht]", "\r\n\r\n\r\t"},
        {"a\\tb\\Tc\\Nd\\r", "a\tb\tc\nd\r"},
        {"[1B!41]", "\033!A"},
        {"[1be05][1B 1f]", "\033E5\033 31"},
        {"[1B$0102][1BM]", "\033$\001\002\033m"},
        {"[1BI00][1BA31]", "\033I0\033a1"},
        {"[\\1B][\\20][\\7F][\\00]", "\033 "},
        {"[ABC][#10][]", ""},
        {"[Hello][#9]", "Hello#9"},
        {"[1B!]x[1B$01]", "x1B$01"},
        {"a[TAB]b[c\\t", "a\tb[c\t"},
        {"a]b[[TAB]", "a]b[TAB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFDMisc::prepare_InputForSpecialSymbols(c.text), c.expected) << c.text;
}

TEST(SpecialSymbols, EveryValueOfAnEscapeSequenceReachesTheDeviceAsThatByte) {
    for (int value = 0; value < 256; ++value) {
        const QString text =
            TFDMisc::prepare_InputForSpecialSymbols("[1BJ" + TFDMisc::byteToHex(value) + "]");
        EXPECT_EQ(encodeText(text), QByteArray("\033J").append(static_cast<char>(value))) << value;
    }
}

TEST(SpecialSymbols, AWholeTextMayNameOne) {
    const Case cases[] = {{"#9", "\t"},         {"[cr]", "\r"},    {"Line Break", "\r\n"},
                          {";", ";"},           {"x\\ny", "x\ny"}, {"[#9]", "[#9]"},
                          {"[TAB]x", "[TAB]x"}, {"[", "["},        {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TFDMisc::prepare_SpecialSymbol(c.text), c.expected) << c.text;
}

TEST(ListLookup, AFullMatchIgnoresOnlyTheCaseOfAToZ) {
    EXPECT_EQ(TFDMisc::StrToCase_FullMatch("tab", {"TA", "TABS", "TAB", "tab"}), 2);
    EXPECT_EQ(TFDMisc::StrToCase_FullMatch("ă", {"Ă"}), -1);
}

TEST(ListLookup, APartialMatchGoesByTheListsOrderAndByCase) {
    EXPECT_EQ(TFDMisc::StrToCase_PosMatch("X1B!41", {"", "1b!", "41", "X"}), 2);
    EXPECT_EQ(TFDMisc::StrToCase_PosMatch("X", {"", "x"}), -1);
}

} // namespace
} // namespace vexo::test
