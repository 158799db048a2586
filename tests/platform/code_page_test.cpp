#include "platform/code_page.h"
#include "tests/support/testing.h"

#include <QStringDecoder>

namespace vexo {
namespace {

TEST(CodePage, RomanianReachesTheDeviceHoweverItWasTyped) {
    const QByteArray expected = "\xBA\xFE\xAA\xDE\xE3\xE2\xEE";
    EXPECT_EQ(encodeText("şţŞŢăâî"), expected);
    EXPECT_EQ(encodeText("șțȘȚăâî"), expected);
    EXPECT_EQ(encodeText(QString("șțȘȚăâî").normalized(QString::NormalizationForm_D)), expected);
    EXPECT_EQ(decodeText(expected), "şţŞŢăâî");
}

TEST(CodePage, ACharacterThatDoesNotFitBecomesOneQuestionMark) {
    EXPECT_EQ(encodeText("a\tЖ😀z"), "a\t??z");
    EXPECT_EQ(encodeText("Жș", 1251), "\xC6?");
}

TEST(CodePage, TellsWhichCharactersWouldBecomeQuestionMarks) {
    EXPECT_EQ(charactersOutside("Brânză ș? Ω, Ж😀 Ω"), "ΩЖ😀Ω");
    EXPECT_EQ(charactersOutside(QString("ăș").normalized(QString::NormalizationForm_D)), "");
    EXPECT_EQ(charactersOutside("Жș", 1251), "ș");
    EXPECT_EQ(charactersOutside("Ω", utf8CodePage), "");
}

TEST(CodePage, AFilesTextIsReadInTheEncodingThatItWasWrittenIn) {
    const QString romanian = "ăâîșț ĂÂÎȘȚ";
    const std::pair<QByteArray, QString> cases[] = {
        {romanian.toUtf8(), romanian},
        {encodeText("Brânză şvaiţer"), "Brânză şvaiţer"},
        {"plain text", "plain text"},
        // Cut short inside a character: no tool writes UTF-8 like that.
        {romanian.toUtf8().chopped(1), decodeText(romanian.toUtf8().chopped(1))},
        {"\xEF\xBB\xBF" + encodeText("Brânză"), QString::fromUtf8(encodeText("Brânză"))},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(decodeFileText(bytes), text) << bytes.toHex().toStdString();
}

TEST(CodePage, AFileIsUtf8ExactlyWhenEveryByteIsAndTheFirstThatIsntIsFound) {
    // With the offset of the first byte that isn't UTF-8, or -1 where they all are.
    const std::pair<QByteArray, qsizetype> cases[] = {
        {"a\xC3\xA2\xE2\x82\xAC\xF0\x9F\x98\x80z", -1},
        {"\xC3\xA2 Caf\xE9", 6},
        {"\xC3\xA2 \xC0\x80", 3},         // the long form of NUL
        {"\xC3\xA2 \xED\xA0\x80", 3},     // a surrogate
        {"\xC3\xA2 \xF4\x90\x80\x80", 3}, // beyond U+10FFFF
        {"\xC3\xA2 \xE2\x82", 3},         // cut short
        {"\xC3\xA2 \x80", 3},
    };
    for (const auto& [bytes, first] : cases) {
        const FileText file = decodeFile(bytes);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = utf8.decode(bytes);
        EXPECT_EQ(file.firstNonUtf8.value_or(-1), first) << bytes.toHex().toStdString();
        EXPECT_EQ(file.unicode.has_value(), !utf8.hasError()) << bytes.toHex().toStdString();
        EXPECT_EQ(file.text, file.unicode ? decoded : decodeText(bytes));
    }
    // Without any UTF-8 beside it, a byte above 7Fh is just a file of the code page.
    EXPECT_FALSE(decodeFile(encodeText("Pâine albă")).firstNonUtf8);
    EXPECT_TRUE(decodeFile("\xEF\xBB\xBFPlain").marked);
}

TEST(CodePage, CountsTheCharactersThatTheDeviceGets) {
    EXPECT_EQ(encodedLength("Tea"), 3);
    EXPECT_EQ(encodedLength(QString("s\u0326").repeated(40)), 40);
    EXPECT_EQ(encodedLength("Brânză \u0301"), 7);
    EXPECT_EQ(encodedLength("😀"), 1);
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += char(value);
    for (const int codePage : {1250, 1251})
        EXPECT_EQ(encodeText(decodeText(bytes, codePage), codePage), bytes) << codePage;
}

TEST(CodePage, AnUnknownCodePageGivesNothing) {
    EXPECT_FALSE(isKnownCodePage(4711));
    EXPECT_EQ(encodeText("text", 4711), "");
    EXPECT_EQ(decodeText("text", 4711), "");
}

} // namespace
} // namespace vexo
