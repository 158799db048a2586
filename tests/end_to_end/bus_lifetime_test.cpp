#include "platform/folders.h"
#include "tests/end_to_end/raw_client.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QFileInfo>
#include <QTimer>

#include <csignal>

namespace vexo::test {
namespace {

class BusLifetime : public testing::Test, protected Rig {
protected:
    void open(RawClient& client) {
        ASSERT_EQ(client.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        ASSERT_EQ(client.result("open_Connection"), 0);
        device.clearRecords();
    }

    static QByteArray settings() { return contentsOf(dataFolder() + "/VEXO/Settings/settings.ini"); }
};

TEST_F(BusLifetime, ObjectsAreIndependentAndTheEngineEndsWithTheLast) {
    RawClient first;
    RawClient second;
    first.result("set_RS232", {3, 9600});
    EXPECT_EQ(second.get("rs232_ComPort"), 1);

    first.release();
    EXPECT_TRUE(settings().contains("ComPort=3")) << "saved by the time Release returns";
    EXPECT_NE(first.call("close_Connection").errorName(), "");
    EXPECT_EQ(second.get("rs232_ComPort"), 1);

    second.result("set_RS232", {4, 9600});
    second.vanish();
    EXPECT_TRUE(bus.engineEnds());
    EXPECT_TRUE(settings().contains("ComPort=4"));
}

TEST_F(BusLifetime, SettingsReachedThroughLinksAreSavedInTheFileAtTheirEnd) {
    const QString folder = dataFolder() + "/VEXO/Settings";
    const QString real = putFile(folder + "/kept/real.ini", "[vexo_COMServer]\r\nComPort=2\r\n");
    ASSERT_TRUE(QFile::link("kept/real.ini", folder + "/mid.ini") &&
                QFile::link(folder + "/mid.ini", folder + "/settings.ini"));
    // What saves that were cut short left beside the file, and beside the name, from before it was a link.
    const QStringList leftovers = {putFile(real + ".saving-Ab3dE9", "[vexo_COMServer]\r\n"),
                                   putFile(folder + "/settings.ini.saving-Xy7pQ2", "[vexo_COMServer]\r\n")};
    RawClient client;
    EXPECT_EQ(client.get("rs232_ComPort"), 2);
    for (const QString& leftover : leftovers)
        EXPECT_FALSE(QFile::exists(leftover)) << leftover;
    client.result("set_RS232", {3, 9600});

    client.release();

    EXPECT_TRUE(contentsOf(real).contains("ComPort=3"));
    EXPECT_TRUE(QFileInfo(folder + "/mid.ini").isSymLink() &&
                QFileInfo(folder + "/settings.ini").isSymLink());
}

TEST_F(BusLifetime, ATextBeyondWhatItsSettingCanHoldIsRefusedAndNeverSaved) {
    const QString longPath = "/tmp/" + QString(5000, 'a');
    const QString longPart = QString(256, 'b');
    const struct {
        QString member;
        QVariantList arguments;
        int code;
        QString property;
    } cases[] = {
        {"set_Download_Path", {longPath}, -43076, "download_Path"},
        {"set_Download_Path", {homePath(longPart)}, -43076, "download_Path"},
        {"set_TrackingMode_Path", {longPath}, -43076, "trackingMode_Path"},
        {"set_TrackingMode_FileName", {longPart}, -33024, "trackingMode_FileName"},
        {"set_TCPIP", {QString(254, 'h'), QVariant::fromValue<quint16>(4000)}, -9, "tcpip_Address"},
    };
    RawClient client;
    for (const auto& setting : cases) {
        const QString before = client.get(setting.property).toString();
        EXPECT_EQ(client.result(setting.member, setting.arguments).toInt(), setting.code) << setting.property;
        EXPECT_EQ(client.get(setting.property).toString(), before) << setting.property;
    }
    client.release();
    EXPECT_LT(settings().size(), 2000);
}

TEST_F(BusLifetime, ATextThatNoSettingCanHoldInTheFileGivesTheDefault) {
    putFile(dataFolder() + "/VEXO/Settings/settings.ini",
            "[vexo_COMServer]\r\nComPort=3\r\ndownload_Path=/tmp/" + QByteArray(1 << 24, 'a') + "\r\n");
    RawClient client;
    EXPECT_EQ(client.get("rs232_ComPort"), 3);
    EXPECT_EQ(client.get("download_Path").toString(), withTrailingSeparator(documentsFolder()));

    client.release();
    EXPECT_LT(settings().size(), 2000);
}

TEST_F(BusLifetime, ASignalEndsTheEngineAsExitDoesWithTheSettingsSavedAndThePortFree) {
    device.linkAsComPort(2);
    for (const auto& [signal, baudRate] : {std::pair{SIGTERM, 19200}, std::pair{SIGHUP, 38400}}) {
        RawClient client;
        ASSERT_EQ(client.result("set_BehaviorOnOpenClose", {false, false, false, false, false}), 0);
        ASSERT_EQ(client.result("set_RS232", {2, baudRate}), 0);
        ASSERT_EQ(client.result("open_Connection"), 0) << "the port is free for the next engine";
        const QByteArray setting = "BaudRate=" + QByteArray::number(baudRate);
        ASSERT_FALSE(settings().contains(setting)) << "saved only when the object ends";

        kill(static_cast<pid_t>(bus.enginePid()), signal);

        EXPECT_TRUE(bus.engineEnds());
        EXPECT_TRUE(settings().contains(setting)) << signal;
    }
}

TEST_F(BusLifetime, ASecondSignalEndsTheEngineAtOnce) {
    RawClient client;
    client.advise();
    client.onEvent = [](const QDBusMessage&) {};
    client.send("set_RS232", {2, 19200});
    ASSERT_TRUE(eventually([&] { return !client.events.isEmpty(); }));

    // The object can't end while its member waits for the sink, and meanwhile the engine makes no other.
    kill(static_cast<pid_t>(bus.enginePid()), SIGTERM);
    ASSERT_TRUE(eventually([] { return !RawClient().obtain().errorName().isEmpty(); }));
    bus.killEngine(SIGTERM);

    EXPECT_FALSE(settings().contains("BaudRate=19200"));
}

TEST_F(BusLifetime, ACallerThatMeetsAnEndingEngineStillGetsAnObject) {
    RawClient client;
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(client.release().errorName(), "");

        // The frozen engine wakes up with its time to end overdue and a request on its way.
        const auto pid = static_cast<pid_t>(bus.enginePid());
        const auto signal = [pid](int number) {
            if (pid > 0)
                kill(pid, number);
        };
        signal(SIGSTOP);
        QTimer::singleShot(std::chrono::milliseconds(500), [signal] { signal(SIGCONT); });
        ASSERT_EQ(client.obtain().errorName(), "");
    }
}

TEST_F(BusLifetime, ARegisteredObjectIsSharedUntilDestroyInstance) {
    RawClient owner;
    RawClient guest;
    RawClient unshared;
    unshared.obtain();
    EXPECT_EQ(guest.obtain("GetActiveObject").errorName(), "org.vexo.Error.NotRunning");

    shareNewObjects();
    owner.put("zRange_EndValue", 42);
    guest.obtain("GetActiveObject");
    owner.release();
    EXPECT_EQ(guest.get("zRange_EndValue"), 42);
    EXPECT_EQ(owner.call("cancel_Loop").errorName(), "org.freedesktop.DBus.Error.AccessDenied");

    guest.call("DestroyInstance");
    EXPECT_EQ(owner.obtain("GetActiveObject").errorName(), "org.vexo.Error.NotRunning");
}

TEST_F(BusLifetime, TheRunningObjectTableKeepsNoObjectAlive) {
    RawClient keeper;
    keeper.obtain();
    shareNewObjects();
    RawClient owner;
    owner.obtain();
    owner.release();

    EXPECT_EQ(owner.obtain("GetActiveObject").errorName(), "org.vexo.Error.NotRunning");
}

TEST_F(BusLifetime, AReleaseFromInsideAnEventTakesEffectWhenTheMemberEnds) {
    RawClient client;
    open(client);
    client.advise();
    client.onEvent = [&](const QDBusMessage& event) {
        EXPECT_EQ(client.release().errorName(), "");
        client.reply(event.createReply());
    };

    EXPECT_EQ(client.result("execute_Command", {62, "", ""}), 0);
    EXPECT_EQ(client.events.size(), 1);
    EXPECT_TRUE(bus.engineEnds());
}

TEST_F(BusLifetime, TheLastHoldersReleaseIsAnsweredOnceTheDeviceIsFreeWhetherAScriptOrALoopRuns) {
    for (const bool script : {true, false}) {
        RawClient holder;
        open(holder);
        if (script) {
            holder.send("execute_Script_V1", {0, ":again\n62\n#20\ngoto:again"});
            ASSERT_TRUE(eventually([&] { return device.texts(62).size() > 1; }));
        } else {
            holder.put("DocumentNumber_EndValue", 9'999'999);
            holder.send("get_Documents_ByNumbersRange", {0});
            ASSERT_TRUE(eventually([&] { return !device.commands().isEmpty(); }));
        }
        device.setRecording(false);

        ASSERT_EQ(holder.release().errorName(), "");
        RawClient next;
        EXPECT_EQ(next.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        EXPECT_EQ(next.result("open_Connection"), 0) << script;
        device.setRecording(true);
    }
}

TEST_F(BusLifetime, AScriptGoesOnWhenItsObjectIsHeldAgainWithinTheGraceAndReturnsAsItWouldHave) {
    shareNewObjects();
    RawClient first;
    open(first);
    // Each pass lasts at least a tenth of a second, and the script ends once the device's clock says so.
    const QDBusPendingCall running =
        first.send("execute_Script_V1", {0, "var:string:clock:\nvar:string:stop:stop\n:again\n62\n#100\n"
                                            "get:fieldby:1:clock\nif:clock:<>:stop:goto:again"});
    ASSERT_TRUE(eventually([&] { return !device.texts(62).isEmpty(); }));
    const QDBusPendingCall released = first.send("Release", {}, "org.vexo.Object");
    // A Release that the script's caller sends is served in the next pause.
    const qsizetype passes = device.texts(62).size() + 2;
    ASSERT_TRUE(eventually([&] { return device.texts(62).size() >= passes; }));

    RawClient next;
    EXPECT_EQ(next.obtain("GetActiveObject").errorName(), "");
    EXPECT_TRUE(eventually([&] { return released.isFinished(); })) << "the object is not let go of";
    EXPECT_EQ(replyTo(released).errorName(), "");
    // Fifty more passes take longer than the grace.
    ASSERT_TRUE(eventually([&] { return device.texts(62).size() >= passes + 50; }));
    device.every(62).answer("0\tstop\t");

    EXPECT_EQ(replyTo(running).arguments().value(0), 0);
    EXPECT_EQ(next.get("lastError_Code"), 0);
    EXPECT_EQ(next.release().errorName(), "");
    EXPECT_TRUE(bus.engineEnds());
}

TEST_F(BusLifetime, AnEndlessScriptOfAKilledClientDoesNotKeepTheEngine) {
    RawClient client;
    open(client);
    client.send("execute_Script_V1", {0, ":again\n62\n#20\ngoto:again"});
    ASSERT_TRUE(eventually([&] { return device.texts(62).size() > 1; }));
    EXPECT_EQ(engine.codePage(), 1250U) << "other clients are served while it runs";
    engine.Disconnect();

    client.vanish();

    EXPECT_TRUE(bus.engineEnds());
}

TEST_F(BusLifetime, AJournalWalkOfAKilledClientDoesNotKeepTheEngine) {
    RawClient client;
    open(client);
    client.put("DocumentNumber_EndValue", 9'999'999);
    device.setRecording(false);
    client.advise();
    client.onEvent = [](const QDBusMessage&) {};
    client.send("get_Documents_ByNumbersRange", {0});
    ASSERT_TRUE(eventually([&] { return !client.events.isEmpty(); }));

    client.vanish();

    EXPECT_TRUE(bus.engineEnds());
}

} // namespace
} // namespace vexo::test
