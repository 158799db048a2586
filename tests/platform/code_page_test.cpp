#include "platform/code_page.h"
#include "tests/support/testing.h"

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
