#include "platform/formats.h"
#include "tests/support/testing.h"

namespace vexo {
namespace {

class Formats : public testing::Test {
protected:
    ~Formats() override { setFormatSettings({}); }

    static QString reread(const QString& text) {
        const std::optional<QDateTime> moment = parseDateTime(text);
        return moment ? moment->toString("yyyy-MM-dd HH:mm:ss.zzz") : "refused";
    }
};

TEST_F(Formats, WholeNumbersAreReadStrictly) {
    EXPECT_EQ(parseInteger(u" -2147483648"), INT_MIN);
    EXPECT_EQ(parseInteger(u"+007"), 7);
    for (const QString text :
         {"", "-", "--1", "1 ", "\t1", "1.0", "1,000", "1e2", "2147483648", "99999999999999999999"})
        EXPECT_FALSE(parseInteger(text)) << text;
}

TEST_F(Formats, RealsFollowTheDecimalSeparator) {
    EXPECT_EQ(formatReal(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatReal(1e20), "1E20");
    for (const QString text : {"", "1,5", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseReal(text)) << text;

    updateFormatSettings([](FormatSettings& formats) { formats.DecimalSeparator = ','; });
    EXPECT_EQ(parseReal(u" -1,5 "), -1.5);
    EXPECT_FALSE(parseReal(u"1.5"));
    EXPECT_EQ(formatReal(2.5), "2,5");
}

TEST_F(Formats, MIsTheMinuteOnlyAfterTheHour) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(formatDateTime(moment), "05.03.2024 14:07:09");
    EXPECT_EQ(formatDateTime(moment, u"HH:MM:SS:zzz d/m/yy 'at' h am/pm"), "02:07:09:045 5.3.24 at 2 pm");
    EXPECT_EQ(formatDateTime(moment.date().startOfDay()), "05.03.2024");
}

TEST_F(Formats, DatesAreReadInTheOrderOfTheShortFormat) {
    EXPECT_EQ(reread("5.3.24 14:07"), "2024-03-05 14:07:00.000");
    EXPECT_EQ(reread("29.02.2024"), "2024-02-29 00:00:00.000");
    EXPECT_EQ(reread("1:02:03.456 PM"), "1899-12-30 13:02:03.456");
    for (const QString text : {"", "12", "29.02.2023", "05-03-2024", "5.3.2024 24:00", "5.3.2024 noon"})
        EXPECT_EQ(reread(text), "refused") << text;

    updateFormatSettings([](FormatSettings& formats) {
        formats.ShortDateFormat = "yyyy/mm/dd";
        formats.DateSeparator = '-';
    });
    EXPECT_EQ(reread("2024-03-05"), "2024-03-05 00:00:00.000");
}

} // namespace
} // namespace vexo
