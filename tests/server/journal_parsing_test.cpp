#include "server/journal/base64_decoder.h"
#include "server/journal/file_list.h"
#include "tests/support/testing.h"

#include <QStringList>

namespace vexo {
namespace {

std::optional<QByteArray> decoded(const QStringList& parts) {
    Base64Decoder decoder;
    for (const QString& part : parts)
        decoder.add(part);
    return decoder.result();
}

TEST(Base64Decoder, TakesPaddedTextsCutAtAnyTwoPlaces) {
    const QString text = "YQ==YmM=ZGVm\r\n+/8A/w==";
    const QByteArray bytes("abcdef\xFB\xFF\0\xFF", 10);
    for (qsizetype first = 0; first <= text.size(); ++first) {
        for (qsizetype second = first; second <= text.size(); ++second)
            EXPECT_EQ(decoded({text.left(first), text.mid(first, second - first), text.mid(second)}), bytes)
                << first << ' ' << second;
    }
}

TEST(Base64Decoder, RefusesWhatIsNotBase64) {
    for (const char* text : {"YW*j", "YW j", "YWş=", "YW-_", "Y===", "====", "YQ=a", "=WJj", "YQ=aYWJj",
                             "YWJjY", "YWJjYQ", "YQ="}) {
        EXPECT_EQ(decoded({text}), std::nullopt) << text;
        EXPECT_EQ(decoded({"YQ==", text, "YQ=="}), std::nullopt) << text;
    }
}

TEST(FileList, NamesTheChildrenOfItsDirAndNothingElse) {
    const auto files = parse_FileListXML(R"(<?xml version="1.0" encoding="windows-1250"?>
        <list><file name="outside"/>
          <dir><file name="a&amp;b" saveas="1.p7b" size="5"><file name="nested"/></file>text
               <other saveas=")"
                                         "\xBA"
                                         R"(.xml"/><file name="c"/></dir>
        </list>)");
    EXPECT_EQ(files, (QList<ListedFile>{{"a&b", "1.p7b"}, {"", "ş.xml"}, {"c", ""}}));

    for (const char* document :
         {"<list/>", "<list><dir/></list>", "<other><dir><file name='a'/></dir></other>"})
        EXPECT_EQ(parse_FileListXML(document), QList<ListedFile>()) << document;
}

TEST(FileList, IsRefusedUnlessWellFormedToItsEnd) {
    for (const char* document :
         {"", "text", "<list><dir><file name='a'/></dir>", "<list/><list/>", "<other><a></other>"})
        EXPECT_EQ(parse_FileListXML(document), std::nullopt) << document;
}

TEST(FileList, ReadsNoExternalEntityAndNoEntityBomb) {
    const QByteArray outside =
        test::putFile(test::homePath("outside.xml"), "<file name='x' saveas='x'/>").toUtf8();
    const auto files = parse_FileListXML("<!DOCTYPE list [<!ENTITY e SYSTEM 'file://" + outside +
                                         "'>]><list><dir>&e;</dir></list>");
    EXPECT_TRUE(!files || files->isEmpty());

    QString bomb = "<!DOCTYPE list [<!ENTITY e0 'xxxxxxxxxx'>";
    for (int level = 1; level <= 12; ++level)
        bomb += QString("<!ENTITY e%1 '%2'>").arg(level).arg(QString("&e%1;").arg(level - 1).repeated(10));
    EXPECT_EQ(parse_FileListXML(bomb.toLatin1() + "]><list><dir><file name='&e12;'/></dir></list>"),
              std::nullopt);
}

} // namespace
} // namespace vexo
