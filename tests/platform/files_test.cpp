#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/port_names.h"
#include "tests/support/testing.h"

#include <QDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace vexo {
namespace {

using namespace test;

TEST(Files, AFullDiskLeavesTheOldFileWhole) {
    const QString path = putFile(homePath("settings"), "old");
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit full{.rlim_cur = 4, .rlim_max = original.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const WriteResult result = replaceFile(path, "more than fits");
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.contains(path));
    EXPECT_TRUE(result.error.endsWith("File too large")) << result.error;
    EXPECT_EQ(contentsOf(path), "old");
    EXPECT_EQ(QDir(homePath()).entryList({"settings*"}), QStringList{"settings"});
}

TEST(Files, AnAppendForTheOwnerOnlyNarrowsAnExistingFileToo) {
    const QString path = putFile(homePath("log"), "");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(appendToFile(path, "secret", FileAccess::OwnerOnly));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Files, AReplacedFileKeepsItsPermissionsAndANewOneForTheOwnerOnlyIsHisAlone) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QDir().mkpath(homePath("real"));
    QFile::link(homePath("real/end"), homePath("link"));
    const struct {
        const char* name;
        QString path;
        std::optional<mode_t> before;
        FileAccess access;
        mode_t after;
    } cases[] = {
        {"new", homePath("new"), std::nullopt, FileAccess::Default, DEFFILEMODE & ~mask},
        {"new, for the owner only", homePath("secret"), std::nullopt, FileAccess::OwnerOnly, 0600},
        {"readable by all", homePath("shared"), 0644, FileAccess::OwnerOnly, 0644},
        {"narrowed", homePath("narrowed"), 0600, FileAccess::Default, 0600},
        {"at the end of a link", homePath("link"), 0640, FileAccess::OwnerOnly, 0640},
    };
    for (const auto& [name, path, before, access, after] : cases) {
        SCOPED_TRACE(name);
        if (before) {
            putFile(path, "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), *before), 0);
        }
        ASSERT_TRUE(replaceFile(path, "new", access));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & ALLPERMS, after);
    }
}

TEST(Files, AReplacementFollowsEveryLinkAndReplacesTheFileAtTheEnd) {
    const QString end = homePath("real/end");
    QDir().mkpath(homePath("real"));
    QDir().mkpath(homePath("links/inner"));
    QFile::link(homePath("links/inner"), homePath("alias"));
    const struct {
        const char* name;
        QStringList chain; // Each link leads to the next name; the last one is the file.
        QString end;
    } cases[] = {
        {"one link", {homePath("links/one"), end}, end},
        {"two links", {homePath("links/first"), homePath("links/mid"), end}, end},
        {"a relative link", {homePath("links/relative"), "../real/end"}, end},
        {"a relative link to a link", {homePath("links/near"), "relative"}, end},
        {"a relative link in a linked folder", {homePath("alias/up"), "../relative"}, end},
        {"a dangling end",
         {homePath("links/dangling"), homePath("links/mid-dangling"), homePath("real/new")},
         homePath("real/new")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        putFile(end, "old");
        for (qsizetype link = 0; link + 1 < each.chain.size(); ++link)
            QFile::link(each.chain[link + 1], each.chain[link]);

        ASSERT_TRUE(replaceFile(each.chain.first(), "new"));

        EXPECT_EQ(contentsOf(each.end), "new");
        for (qsizetype link = 0; link + 1 < each.chain.size(); ++link)
            EXPECT_TRUE(QFileInfo(each.chain[link]).isSymLink()) << each.chain[link];
    }
}

TEST(Files, LinksThatGoRoundAreNotReplaced) {
    QFile::link(homePath("b"), homePath("a"));
    QFile::link(homePath("a"), homePath("b"));
    QFile::link(homePath("self"), homePath("self"));
    for (const QString name : {"a", "self"}) {
        const WriteResult result = replaceFile(homePath(name), "new");
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.endsWith("Too many levels of symbolic links")) << result.error;
    }
    EXPECT_TRUE(QFileInfo(homePath("a")).isSymLink() && QFileInfo(homePath("b")).isSymLink() &&
                QFileInfo(homePath("self")).isSymLink());
}

TEST(Files, LinesEndInAnyOfTheThreeWays) {
    EXPECT_EQ(joinLines(splitLines(u"a\r\nb\rc\n\nd")), "a\r\nb\r\nc\r\n\r\nd\r\n");
    EXPECT_EQ(splitLines(u"a\r\n"), QStringList{"a"});
    EXPECT_EQ(joinLines(splitLines(u"")), "");
}

TEST(IniFile, ARewriteKeepsOrderCommentsAndUnknownKeys) {
    IniFile ini("; note\n[Main]\nZ = a=b;\"c\" \nstray\nPort=x\n\n[Other]\nNew=0\n");
    EXPECT_EQ(ini.readString("main", "z"), "a=b;\"c\"");
    EXPECT_EQ(ini.readInteger("Main", "Port", 7), 7);
    EXPECT_FALSE(ini.value("Main", "New"));

    ini.writeInteger("Main", "Port", 3);
    ini.writeString("Main", "New", "one\r\nInjected=1");
    ini.writeBool("Third", "On", true);
    EXPECT_EQ(ini.text(),
              "; note\r\n[Main]\r\nZ = a=b;\"c\" \r\nstray\r\nPort=3\r\nNew=one Injected=1\r\n\r\n"
              "[Other]\r\nNew=0\r\n[Third]\r\nOn=1\r\n");
}

TEST(IniFile, APathInAnyScriptComesBackUnchanged) {
    for (const QString path : {"/home/Ştefan", "/home/Ștefan", "/home/Иван"}) {
        IniFile ini;
        ini.writeString("Main", "Path", path);
        ASSERT_TRUE(ini.save(homePath("a.ini")));
        EXPECT_EQ(IniFile::load(homePath("a.ini")).readString("Main", "Path"), path);
    }
}

TEST(PortNames, ALinkHoldsOverTheNumberingEvenWhileUnplugged) {
    EXPECT_EQ(portDeviceFile(1), "/dev/ttyS0");
    EXPECT_EQ(portDeviceFile(132), "/dev/ttyUSB31");
    EXPECT_EQ(portDeviceFile(201), "/dev/ttyACM0");
    EXPECT_EQ(portDeviceFile(33), "");

    QDir().mkpath(portLinksFolder());
    QFile::link(homePath("unplugged"), portLinksFolder() + "/COM1");
    QFile::link("/dev/null", portLinksFolder() + "/COM77");
    EXPECT_EQ(portDeviceFile(1), portLinksFolder() + "/COM1");
    EXPECT_FALSE(presentPorts().contains(1));
    EXPECT_TRUE(presentPorts().contains(77));
}

} // namespace
} // namespace vexo
