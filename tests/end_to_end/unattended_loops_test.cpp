// A download, an upload or a range of documents that no sink drives serves no calls while it runs. A request
// to stop it reaches it all the same, before its next step: a holder's cancel_Loop, a signal, and the end of
// the grace after its last holder has left.
#include "platform/folders.h"
#include "tests/end_to_end/progress_rig.h"
#include "tests/end_to_end/raw_client.h"
#include "tests/support/testing.h"

#include <csignal>
#include <optional>

namespace vexo::test {
namespace {

class UnattendedLoops : public testing::Test, protected Rig {
protected:
    enum class Loop { Documents, Upload, Download };

    /// Starts the loop, and returns once the device holds back the answer to its fourth step.
    QDBusPendingCall start(RawClient& client, Loop loop) {
        EXPECT_EQ(client.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        EXPECT_EQ(client.result("open_Connection"), 0);
        device.clearRecords();
        hold_.emplace(device.next().after(3).hold());
        const QDBusPendingCall call = [&] {
            switch (loop) {
            case Loop::Documents:
                client.put("DocumentNumber_EndValue", 9'999'999);
                return client.send("get_Documents_ByNumbersRange", {0});
            case Loop::Upload:
                return client.send("upload_Logo", {putFile(homePath("logo.bin"), sampleBytes(5400))});
            case Loop::Download:
                device.state()->taxArchive.files = {{"a", "a", sampleBytes(50'000)}};
                EXPECT_EQ(client.result("set_Download_Path", {homePath("files")}), 0);
                return client.send("download_ANAF_ZRange");
            }
            return QDBusPendingCall::fromCompletedCall({});
        }();
        EXPECT_TRUE(eventually([&] { return hold_->reached(); }));
        return call;
    }

    /// Returns once the engine has taken what the client sent before.
    static void settle(RawClient& client) {
        EXPECT_EQ(client.call("Introspect", {}, "org.freedesktop.DBus.Introspectable").errorName(), "");
    }
    void letTheStepEnd() { hold_->release(); }

    static QByteArray settings() { return contentsOf(dataFolder() + "/VEXO/Settings/settings.ini"); }

private:
    std::optional<sim::Hold> hold_;
};

TEST_F(UnattendedLoops, StopOnTheirHoldersCancelWhileTheCancelWaitsItsTurn) {
    for (const Loop loop : {Loop::Documents, Loop::Upload, Loop::Download}) {
        RawClient client;
        const QDBusPendingCall running = start(client, loop);
        const QDBusPendingCall cancel = client.send("cancel_Loop");
        settle(client);
        letTheStepEnd();

        EXPECT_EQ(replyTo(running).arguments().value(0), -33031) << int(loop);
        EXPECT_EQ(replyTo(cancel).errorName(), "");
        if (loop == Loop::Upload) {
            EXPECT_EQ(device.texts(202).last(), "STOPP\t") << "closed, and not committed";
        }
    }
}

TEST_F(UnattendedLoops, AreNotStoppedByAConnectionThatHoldsNothing) {
    RawClient client;
    const QDBusPendingCall running = start(client, Loop::Upload);
    RawClient stranger;
    stranger.object = client.object;
    const QDBusPendingCall cancel = stranger.send("cancel_Loop");
    settle(stranger);
    letTheStepEnd();

    EXPECT_EQ(replyTo(running).arguments().value(0), 0);
    EXPECT_EQ(replyTo(cancel).errorName(), "org.freedesktop.DBus.Error.AccessDenied");
}

TEST_F(UnattendedLoops, StopOnASignalAndTheEngineEndsWithTheSettingsSaved) {
    for (const auto& [signal, baudRate] : {std::pair{SIGTERM, 19200}, {SIGHUP, 57600}}) {
        RawClient client;
        ASSERT_EQ(client.result("set_RS232", {2, baudRate}), 0);
        const QDBusPendingCall running = start(client, Loop::Documents);
        kill(static_cast<pid_t>(bus.enginePid()), signal);
        letTheStepEnd();

        EXPECT_EQ(replyTo(running).arguments().value(0), -33031) << signal;
        EXPECT_TRUE(bus.engineEnds());
        EXPECT_TRUE(settings().contains("BaudRate=" + QByteArray::number(baudRate))) << signal;
    }
}

TEST_F(UnattendedLoops, StopOnceTheGraceAfterTheirLastHolderLeftIsOver) {
    RawClient client;
    start(client, Loop::Documents);
    client.vanish();
    letTheStepEnd();

    EXPECT_TRUE(bus.engineEnds()) << "the abandoned object ended";
}

} // namespace
} // namespace vexo::test
