#include "front/pages/reports/rtf.h"
#include "front/pages/reports/signed_report.h"
#include "tests/support/testing.h"

namespace vexo::front {
namespace {

TEST(Rtf, EscapesItsOwnSymbolsAndWritesLettersInCodePage1250) {
    const QByteArray document = toRtf({"  {a}\\b\tc", "", "Ţară\u00A01"});
    EXPECT_TRUE(document.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_EQ(document.sliced(document.indexOf("\\fs20")), "\\fs20\r\n"
                                                           "  \\{a\\}\\\\b\\tab c\\par\r\n"
                                                           "\\par\r\n"
                                                           "\\'dear\\'e3\\'a01\\par\r\n"
                                                           "}\r\n");
}

TEST(Rtf, GivesBackTheTextOfWhatItWrote) {
    const QStringList lines{"  {a}\\b\tc", "", "Ţară\u00A01"};
    EXPECT_TRUE(isRtf(toRtf(lines)));
    EXPECT_FALSE(isRtf("plain {\\rtf1 text"));
    EXPECT_EQ(textOfRtf(toRtf(lines)), "  {a}\\b\tc\n\n\xDE"
                                       "ar\xE3\xA0"
                                       "1\n");
    EXPECT_EQ(textOfRtf("{\\rtf1{\\*\\generator x;}{\\info{\\title y}}\\f0\\fs20 one\\line two\\par}"),
              "one\ntwo\n");
}

TEST(SignedReport, IsValidOnlyWithTheUpperCaseDigestOfItsExactBytes) {
    // From sha256sum.
    const QByteArray digest = "96037AD0DE4B472FBD75A79F1FD292BE\nE2D80E43BFAFDCBE9A69FA24E0376351\n";
    const QByteArray digestWithCr = "7CDEA75036C305B111F682FD4D96222D\nFD697DF9E908CA0AB3FACEF80F29EA94\n";
    const QByteArray body = "V\xC2NZ\xC3RI\xA0?\n";
    const struct {
        const char* what;
        QByteArray text;
        bool valid;
    } cases[] = {
        {"plain", body + digest, true},
        {"no final line end", body + digest.chopped(1), true},
        {"blanks around the digest", body + "  " + QByteArray(digest).replace("\n", " \r\n"), true},
        {"CRs are signed", "Z\r\n" + digestWithCr, true},
        {"a CR added", body.chopped(1) + "\r\n" + digest, false},
        {"lower case", body + digest.toLower(), false},
        {"another kind of blank", QByteArray(body).replace('\xA0', ' ') + digest, false},
        {"a byte that the code page lacks", QByteArray(body).replace('?', '\x81') + digest, false},
        {"no digest", body + "\n\n", false},
        {"nothing at all", "\n\n", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(SignedReport(test.text).isValid(), test.valid) << test.what;
    for (const QByteArray text : {"one line\n", ""}) {
        EXPECT_FALSE(SignedReport(text).holdsDigest());
        EXPECT_FALSE(SignedReport(text).isValid());
    }
    EXPECT_TRUE(SignedReport(body + digest).holdsDigest());
}

} // namespace
} // namespace vexo::front
