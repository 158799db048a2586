#include "platform/folders.h"
#include "server/system_info.h"
#include "tests/support/testing.h"

#include <QStandardPaths>

namespace vexo::test {
namespace {

TEST(SystemInfo, AnswersItsKeysInAnyCaseAndNothingElse) {
    const QStringList keys = systemInfoKeys();
    EXPECT_EQ(keys.size(), 55);
    for (const QString& key : keys.filter("Memory.") + keys.filter("OS.Version.M")) {
        bool number = false;
        systemInfo(key.toLower()).toULongLong(&number);
        EXPECT_TRUE(number) << key;
    }
    EXPECT_EQ(systemInfo("Folders"), "");
    EXPECT_EQ(systemInfo(""), "");
    EXPECT_EQ(systemInfo("OS.Product.Type"), "Unknown         ");
}

TEST(SystemInfo, ReadsTheUsersFoldersAndTheMemoryFromTheSystem) {
    EXPECT_EQ(systemInfo("Folders.Common.AppData"), dataFolder());
    EXPECT_EQ(systemInfo("Folders.Templates"), "");
    putFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs",
            "#XDG_TEMPLATES_DIR=\"/old\"\nXDG_TEMPLATES_DIR=\"$HOME/Modele\"\n");
    EXPECT_EQ(systemInfo("Folders.Templates"), homePath("Modele"));

    const quint64 total = systemInfo("Memory.Total.PhysicalMemory").toULongLong();
    EXPECT_GT(total, 64U << 20U);
    EXPECT_LE(systemInfo("Memory.Free.PhysicalMemory").toULongLong(), total);
}

} // namespace
} // namespace vexo::test
