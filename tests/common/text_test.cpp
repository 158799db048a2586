#include "common/misc.h"
#include "tests/support/testing.h"

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <stdexcept>

namespace vexo::test {
namespace {

TEST(Hex, BytesAreWrittenAndReadInEitherCase) {
    QString dump;
    TFDMisc::putByteToHEX(0x1F, dump);
    TFDMisc::putByteToHEX(0x02, dump);
    EXPECT_EQ(dump, "1F 02 ");
    EXPECT_EQ(TFDMisc::byteToHex(0x0F), "0f");
    EXPECT_EQ(TFDMisc::hexToByte("1f"), 31);
    EXPECT_EQ(TFDMisc::hexToByte("1F"), 31);
    EXPECT_EQ(TFDMisc::hexToByte("zz"), (16 * 35 + 35) % 256);
    EXPECT_EQ(TFDMisc::HexToLongWord("fFfFfF01"), 0xFFFFFF01);
    EXPECT_THROW(TFDMisc::HexToLongWord("1G"), std::invalid_argument);
}

TEST(Hex, AStreamIsReadFromItsPositionAndItsFailureGetsThrough) {
    QByteArray bytes = "x" + QByteArray(5000, '\xAB');
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    stream.seek(1);
    EXPECT_EQ(TFDMisc::convert_Stream_ToAnsiString(stream, 1250), QByteArray("AB").repeated(5000));
    stream.close();
    EXPECT_THROW(TFDMisc::convert_Stream_ToAnsiString(stream, 1250), std::runtime_error);
}

TEST(Bits, TheIndexWrapsAt32) {
    int bits = 0;
    TFDMisc::setBitIntoInt(33, 1, bits);
    TFDMisc::setBitIntoInt(31, 5, bits);
    EXPECT_EQ(bits, INT_MIN + 2);
    TFDMisc::setBitIntoInt(31, -1, bits);
    EXPECT_EQ(bits, 2);
}

TEST(Text, IsCopiedOnlyIntoABufferThatHoldsIt) {
    std::array<char, 2> buffer{};
    EXPECT_EQ(TFDMisc::convert_String_ToPByteArray("Яa", 1251, buffer), 2);
    EXPECT_EQ(TFDMisc::convert_String_ToPByteArray("abc", 1251, buffer), -1);
    EXPECT_EQ(TFDMisc::convert_Ansi1251_ToWideString(QByteArray(buffer.data(), 2)), "Яa");
}

TEST(Text, IsPaddedWithWholePadsOnly) {
    EXPECT_EQ(TFDMisc::padString("7", "0", 3, TPadCase::pcLeft), "007");
    EXPECT_EQ(TFDMisc::padString("ab", "xy", 5, TPadCase::pcRight), "abxy");
    EXPECT_EQ(TFDMisc::padString("ab", "-", 5, TPadCase::pcCenter), "-ab--");
    EXPECT_EQ(TFDMisc::padString("1234", "0", 3, TPadCase::pcLeft), "1234");
    EXPECT_EQ(TFDMisc::padString("a", "", 3, TPadCase::pcLeft), "a");
}

TEST(Text, DigitsGetTheirDecimalPoint) {
    EXPECT_EQ(TFDMisc::set_DotPosition(TFDMisc::remove_NotDigitSymbols("1 234 lei"), 2), "12.34");
    EXPECT_EQ(TFDMisc::set_DotPosition("5", 3), "0.005");
    EXPECT_TRUE(TFDMisc::check_ForDotPosition("12,34", 2));
    EXPECT_FALSE(TFDMisc::check_ForDotPosition("12", 2));
}

TEST(Passwords, ScoreByLengthAndVariety) {
    const std::pair<QString, TPasswordScore> cases[] = {{"  ", TPasswordScore::ps_Blank},
                                                        {"aB1!x", TPasswordScore::ps_VeryWeak},
                                                        {"abcdef", TPasswordScore::ps_VeryWeak},
                                                        {"abcdefgh", TPasswordScore::ps_Weak},
                                                        {"abcDe1", TPasswordScore::ps_Medium},
                                                        {"abcDe1!", TPasswordScore::ps_Strong},
                                                        {"abcDe1!hijkl", TPasswordScore::ps_VeryStrong}};
    for (const auto& [password, score] : cases)
        EXPECT_EQ(TFDMisc::check_PasswordStrength(password), score) << password;
}

TEST(Identifiers, NeverRepeatEvenWithNoRandomnessAtAll) {
    constexpr int count = 5000;
    QSet<QString> seen;
    for (int i = 0; i < count; ++i)
        seen.insert(TFDMisc::get_UnicByMD5_UP(true, 1));
    EXPECT_EQ(seen.size(), count);
    EXPECT_TRUE(seen.begin()->contains(QRegularExpression("^[0-9A-F]{32}$")));
}

TEST(Checksums, MatchThePublishedCheckValues) {
    const QString file = putFile(homePath("digits"), "123456789");
    EXPECT_EQ(TFDMisc::GetCRC32(file), "$CBF43926");
    EXPECT_EQ(TFDMisc::crc32_LowerCase(putFile(homePath("empty"), "")), "00000000");
    EXPECT_EQ(TFDMisc::md5File(file), "25f9e794323b453885f5181f1b624d0b");
    EXPECT_EQ(TFDMisc::GetCRC32(homePath("missing")), "");
    EXPECT_EQ(TFDMisc::md5File(homePath("missing")), "");

    QByteArray bytes = "..abc";
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    EXPECT_EQ(TFDMisc::md5Bytes(stream, -3, SeekOrigin::end), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(LogHeaders, PadEverythingButTheMilliseconds) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(9, 5, 7, 45));
    EXPECT_EQ(TFDMisc::Date_ToLogHeader(moment), "2024.03.05");
    EXPECT_EQ(TFDMisc::Date_ToLogHeader(moment.addYears(-2000)), "2024.03.05");
    EXPECT_EQ(TFDMisc::Time_ToLogHeader(moment), "09:05:07:45");
    EXPECT_EQ(TFDMisc::Date_ToLogHeader({}), "_");
}

TEST(SummerTime, RunsBetweenTheLastSundaysOfMarchAndOctober) {
    const QDateTime start(QDate(2024, 3, 31), QTime(3, 0), Qt::UTC);
    const QDateTime end(QDate(2024, 10, 27), QTime(4, 0), Qt::UTC);
    EXPECT_FALSE(TFDMisc::itIs_SummerDTFor(start.addSecs(-1)));
    EXPECT_TRUE(TFDMisc::itIs_SummerDTFor(start));
    EXPECT_TRUE(TFDMisc::itIs_SummerDTFor(end.addSecs(-1)));
    EXPECT_FALSE(TFDMisc::itIs_SummerDTFor(end));
}

} // namespace
} // namespace vexo::test
