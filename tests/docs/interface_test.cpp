// Holds docs/interface.md to the code. A failure shows the row that the page should have.
#include "common/error_catalogue.h"
#include "platform/automation/type_library.h"
#include "platform/files.h"
#include "server/settings.h"
#include "tests/support/testing.h"

#include <QRegularExpression>

namespace vexo::test {
namespace {

using namespace automation;

QString reference() {
    return QString::fromUtf8(contentsOf(VEXO_DOCS_FOLDER "/interface.md"));
}

/// From the heading up to the next one of its level.
QString chapter(const QString& heading) {
    return reference().section("\n## " + heading + '\n', 1).section("\n## ", 0, 0);
}

QString typeName(ValueType type) {
    return type.enumeration ? QString(type.enumeration) : QString(QChar(type.wire));
}

QString signatureOf(const Declaration& member) {
    if (member.kind != MemberKind::Method && member.kind != MemberKind::Event)
        return QString("`%1: %2`%3")
            .arg(member.name, typeName(member.type),
                 member.kind == MemberKind::ReadWrite ? " (writable)" : "");
    QStringList parameters;
    for (const Parameter& parameter : member.parameters)
        parameters << QString(parameter.inOut ? "inout " : "") + typeName(parameter.type) + ' ' +
                          parameter.name;
    return QString("`%1(%2)%3`")
        .arg(member.name, parameters.join(", "), member.type.wire ? " -> " + typeName(member.type) : "");
}

TEST(InterfaceReference, HasEveryMemberAndEventAsDeclaredAndNoOther) {
    const QString members = chapter("Members");
    const QString events = chapter("Events");
    for (const Declaration& member : declarations()) {
        const QString row = QString("| %1 | %2 | %3").arg(member.dispId).arg(signatureOf(member), member.doc);
        EXPECT_TRUE((member.kind == MemberKind::Event ? events : members).contains('\n' + row)) << row;
    }
    EXPECT_EQ((members + events).count(QRegularExpression(R"(\n\| \d{3} \| `)")), std::ssize(declarations()));
}

TEST(InterfaceReference, HasEveryEnumerationWithItsValues) {
    const QString enumerations = chapter("Enumerations");
    QString xml;
    for (const TypeLibraryFile& file : typeLibrary())
        xml += file.xml;
    int count = 0;
    for (const QRegularExpressionMatch& enumeration :
         QRegularExpression(R"re(org\.vexo\.Enumeration\.(\w+)" value="([^"]+)")re").globalMatch(xml)) {
        const QString row = QString("| `%1` | `%2` |").arg(enumeration.captured(1), enumeration.captured(2));
        EXPECT_TRUE(enumerations.contains(row)) << row;
        ++count;
    }
    EXPECT_EQ(enumerations.count("\n| `T"), count);
}

TEST(InterfaceReference, QuotesTheMessagesThatTheEngineGives) {
    const QString codes = chapter("Codes");
    auto rows = QRegularExpression(R"(\n\| (-\d+) \| ([^|]*) \|)").globalMatch(codes);
    ASSERT_TRUE(rows.hasNext());
    for (const QRegularExpressionMatch& row : rows)
        EXPECT_EQ(row.captured(2),
                  get_ErrorTextByCode(row.captured(1).toInt(), TErrorLanguages::English).trimmed())
            << row.captured(1);
}

TEST(InterfaceReference, ShowsTheSettingsFileAsItIsFirstWritten) {
    const QString path = homePath("settings.ini");
    ASSERT_TRUE(saveSettings(path, defaultSettings()));
    QString written = QString::fromUtf8(contentsOf(path)).remove('\r');
    written.replace(QRegularExpression("(download_Path=).*"), "\\1<documents folder>/");
    written.replace(qEnvironmentVariable("XDG_DATA_HOME"), "<data folder>");

    EXPECT_EQ(chapter("The settings file").section("```ini\n", 1).section("```", 0, 0).trimmed(),
              written.trimmed());
}

} // namespace
} // namespace vexo::test
