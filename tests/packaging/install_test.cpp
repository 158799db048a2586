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

/// What gzip -9n writes: the highest level, and no name or time in the header.
testing::AssertionResult compressedForDebian(const QString& path, QByteArray& text) {
    const QByteArray bytes = contentsOf(path);
    if (!bytes.startsWith("\x1f\x8b\x08") || bytes.size() < 10 || bytes.mid(3, 5) != QByteArray(5, '\0') ||
        bytes[8] != 2)
        return testing::AssertionFailure()
               << path.toStdString() << " starts " << bytes.left(10).toHex().toStdString();
    QProcess gzip;
    gzip.start("gzip", {"--decompress", "--stdout", path});
    gzip.waitForFinished();
    text = gzip.readAllStandardOutput();
    return testing::AssertionSuccess();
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

TEST(Installation, StagedForAPackageNamesTheRealPrefixAndHasWhatTheDesktopAndDebianWant) {
    const QString usr = homePath("stage/usr/");
    ASSERT_TRUE(
        succeeds("env", QStringList{"DESTDIR=" + homePath("stage"), VEXO_CMAKE} + installInto("/usr")));

    EXPECT_EQ(IniFile::load(usr + "share/dbus-1/services/org.vexo.Engine.service")
                  .readString("D-BUS Service", "Exec", {}),
              "/usr/bin/vexo --embedding");
    for (const auto& [name, xml] : automation::typeLibrary())
        EXPECT_EQ(contentsOf(usr + "share/dbus-1/interfaces/" + name + ".xml"), xml.toUtf8()) << name;

    const IniFile entry = IniFile::load(usr + "share/applications/VexoFrontApplication.desktop");
    const auto key = [&](const char* name) { return entry.readString("Desktop Entry", name, {}); };
    EXPECT_TRUE(QFileInfo(usr + "bin/" + key("Exec")).isFile());
    EXPECT_TRUE(QFile::exists(usr + "share/icons/hicolor/256x256/apps/" + key("Icon") + ".png"));
    EXPECT_FALSE(QFile::exists(usr + "bin/vexo-simulator"));

    QByteArray text;
    for (const char* program : {"vexo", "VexoFrontApplication"}) {
        EXPECT_TRUE(QFileInfo(usr + "bin/" + program).isFile());
        EXPECT_TRUE(compressedForDebian(usr + "share/man/man1/" + program + ".1.gz", text));
        EXPECT_TRUE(text.startsWith(".TH " + QByteArray(program).toUpper() + " 1")) << program;
    }
    EXPECT_TRUE(compressedForDebian(usr + "share/doc/vexo/changelog.Debian.gz", text));
    EXPECT_TRUE(text.startsWith("vexo (")) << text.toStdString();
    EXPECT_TRUE(QFileInfo(usr + "share/doc/vexo/examples/sell_receipt.py").isExecutable());
}

} // namespace
} // namespace vexo::test
