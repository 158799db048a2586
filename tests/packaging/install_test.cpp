#include "platform/automation/bus.h"
#include "platform/automation/type_library.h"
#include "platform/ini_file.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QDBusConnectionInterface>
#include <QFileInfo>

namespace vexo::test {
namespace {

testing::AssertionResult succeeds(const QString& program, const QStringList& arguments = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << process.errorString() << '\n' << process.readAll().toStdString();
}

/// Naming the component keeps the build folder's record of a real installation from being overwritten.
QStringList installInto(const QString& prefix) {
    return {"--install", VEXO_BUILD_FOLDER, "--component", "vexo", "--strip", "--prefix", prefix};
}

TEST(Installation, AnOutsideProgramBuildsAgainstItAndSellsThroughItsEngine) {
    const QString prefix = homePath("Ana's shop");
    const QString example = homePath("example");
    ASSERT_TRUE(succeeds(VEXO_CMAKE, installInto(prefix)));
    ASSERT_TRUE(succeeds(VEXO_CMAKE, {"-S", VEXO_EXAMPLES_FOLDER, "-B", example, "-G", VEXO_GENERATOR,
                                      "-DCMAKE_CXX_COMPILER=" + QString(VEXO_COMPILER),
                                      "-DCMAKE_PREFIX_PATH=" + prefix}));
    ASSERT_TRUE(succeeds(VEXO_CMAKE, {"--build", example}));

    qputenv("XDG_DATA_HOME", QFile::encodeName(prefix + "/share"));
    sim::Simulator device;
    device.linkAsComPort(1);
    const PrivateBus bus(PrivateBus::Engine::NotInstalled);
    client::TCFD_VEXO holder;
    holder.Connect();
    const uint pid = automation::openSessionBus().interface()->servicePid(automation::serviceName);
    const auto engineProgram = [pid] { return QFile::symLinkTarget(QString("/proc/%1/exe").arg(pid)); };
    EXPECT_EQ(engineProgram(), QFileInfo(prefix + "/bin/vexo").canonicalFilePath());

    EXPECT_TRUE(succeeds(example + "/sell_receipt"));
    EXPECT_EQ(device.state()->day.total(), 1500);

    holder.Disconnect();
    EXPECT_TRUE(eventually([&] { return engineProgram().isEmpty(); }));
}

TEST(Installation, StagedForAPackageNamesTheRealPrefixAndHasWhatTheDesktopNeeds) {
    const QString usr = homePath("stage/usr/");
    ASSERT_TRUE(
        succeeds("env", QStringList{"DESTDIR=" + homePath("stage"), VEXO_CMAKE} + installInto("/usr")));

    EXPECT_EQ(IniFile::load(usr + "share/dbus-1/services/org.vexo.Engine.service")
                  .readString("D-BUS Service", "Exec", {}),
              "/usr/bin/vexo --embedding");
    EXPECT_EQ(contentsOf(usr + "share/dbus-1/interfaces/org.vexo.Engine.xml"),
              automation::typeLibraryXml().toUtf8());

    const IniFile entry = IniFile::load(usr + "share/applications/VexoFrontApplication.desktop");
    const auto key = [&](const char* name) { return entry.readString("Desktop Entry", name, {}); };
    EXPECT_TRUE(QFileInfo(usr + "bin/" + key("Exec")).isFile());
    EXPECT_TRUE(QFile::exists(usr + "share/icons/hicolor/256x256/apps/" + key("Icon") + ".png"));
    EXPECT_FALSE(QFile::exists(usr + "bin/vexo-simulator"));

    for (const char* program : {"vexo", "VexoFrontApplication"}) {
        const QString page = usr + "share/man/man1/" + program + ".1";
        EXPECT_TRUE(QFileInfo(usr + "bin/" + program).isFile());
        EXPECT_TRUE(contentsOf(page).startsWith(".TH " + QByteArray(program).toUpper() + " 1")) << page;
    }
}

} // namespace
} // namespace vexo::test
