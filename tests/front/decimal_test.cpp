#include "front/core/decimal.h"
#include "front/core/errors.h"
#include "tests/support/testing.h"

namespace vexo::front {
namespace {

TEST(Decimal, ReadsTextExactlyAndRoundsOnlyOnce) {
    struct Case {
        const char* text;
        int digits;
        const char* shortest;
    };
    const Case cases[] = {
        {"3.50", 4, "3.5"},    {" +10 ", 4, "10"},     {".125", 4, "0.125"},    {"7.", 4, "7"},
        {"2.5", 0, "3"},       {"-2.5", 0, "-3"},      {"2.675", 2, "2.68"},    {"-2.675", 2, "-2.68"},
        {"1.2349", 2, "1.23"}, {"2.67495", 2, "2.67"}, {"1.23456", 3, "1.235"}, {"-0.004", 2, "0"},
        {"1.5E2", 4, "150"},   {"5e-5", 4, "0.0001"},  {"1e-99", 4, "0"},       {"100", 0, "100"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(toDecimal(row.text, row.digits).toString(), row.shortest) << row.text;

    for (const char* text :
         {"", ".", "-", "1,5", "1.2.3", "1 2", "abc", "1e", "1\n", "1e15", "99999999999999999999"})
        EXPECT_FALSE(Decimal::parse(text, 2)) << text;
}

TEST(Decimal, ScalesWithoutBinaryError) {
    EXPECT_EQ(parseScaled("0.29", 2, Rounding::TowardZero), 29);
    EXPECT_EQ(parseScaled("-1.99999", 2, Rounding::TowardZero), -199);
    EXPECT_EQ(parseScaled("4.9512", 5), 495120);
    EXPECT_EQ(formatScaled(495120, 5), "4.9512");
    EXPECT_EQ(formatScaled(-5, 2), "-0.05");
}

TEST(Decimal, ShiftsThePointKeepingEveryDigit) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"4.951236", 5, "495123.6"},
        {"-0.000004", 5, "-0.4"},
        {"495123.6", -5, "4.951236"},
        {"7", -3, "0.007"},
        {"-0.00", 5, "0"},
        {" 1.5e3 ", -1, "150"},
        {"123456789012345678901", 5, "12345678901234567890100000"},
    };
    for (const auto& [text, places, shifted] : cases)
        EXPECT_EQ(shiftedDecimal(text, places), shifted) << text;
    for (const char* text : {"", "1,5", "abc", "1e"})
        EXPECT_EQ(shiftedDecimal(text, 5), std::nullopt) << text;
}

TEST(Decimal, CalculatesWithHalvesAwayFromZeroAndNeverWraps) {
    EXPECT_EQ(RoundTo_Digits(2, toDecimal("0.125")).toString(), "0.13");
    EXPECT_EQ(toDecimal("-0.125").toString(2), "-0.13");
    EXPECT_EQ(toDecimal("-0.001").toString(2), "0.00");
    EXPECT_EQ(toDecimal("3.333").times(3, 2).percent(90, 2).toString(2), "9.00");
    EXPECT_EQ(toDecimal("0.05").times(toDecimal("0.099"), 2), 0);
    EXPECT_EQ(toDecimal("0.1") + toDecimal("0.2"), toDecimal("0.3"));

    const Decimal huge = toDecimal("9e14");
    EXPECT_THROW(huge + huge, Error);
    EXPECT_THROW(huge.times(huge), Error);
}

} // namespace
} // namespace vexo::front
