#include "common/misc.h"
#include "front/core/errors.h"
#include "front/link/fields.h"
#include "tests/support/testing.h"

namespace vexo::front {
namespace {

TEST(Fields, AreTakenByPositionAndAreEmptyBeyondTheEnd) {
    EXPECT_EQ(get_DelimitedField('\t', 1, "0\t12\t"), "12");
    EXPECT_EQ(get_DelimitedField(';', 2, ";;last"), "last");
    EXPECT_EQ(get_DelimitedField('\t', 2, "0\t12\t"), "");
    EXPECT_EQ(get_DelimitedField('\t', 5, "0\t12\t"), "");
}

TEST(Fields, TextThatWouldShiftThemIsRefused) {
    EXPECT_EQ(joinFields({"W", "", "a[LF]b [x", "c\\"}), "W\t\ta[LF]b [x\tc\\\t");

    for (const char* text : {"a\tb", "a\\tb", "C:\\Temp", "[tab]", "[HT]", "[\\09]", "[1B!09]", "\\[]t"})
        EXPECT_THROW(joinFields({text, "1.00"}), InputError) << text;
    EXPECT_THROW(joinFields({"name[a", "b]", "1.00"}), InputError);
}

TEST(Fields, BracketsCanBeKeptFromTheEnginesExpansion) {
    const auto arriving = [](const QString& text) {
        return TFDMisc::prepare_InputForSpecialSymbols(joinFields({keepingBrackets(text), "]"})).chopped(3);
    };
    for (const char* text : {"Cola [2L]", "Beer [0.5]", "[]", "a[b", "]a[", "[[x]] [y]", "[[]"})
        EXPECT_EQ(arriving(text), text);
    EXPECT_EQ(arriving("[a][LF][b]"), "[a]\n[b]");
    EXPECT_THROW(arriving("[a [TAB]"), InputError);
}

} // namespace
} // namespace vexo::front
