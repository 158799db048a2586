// A download, an upload or a range of documents that no sink drives serves no calls while it runs. A request
// to stop it reaches it all the same, before its next step: a holder's cancel_Loop, a signal, and the end of
// the grace after its last holder has released it or left. A request also reaches a loop that still waits
// behind another, but not one that was called after it. Once its last holder has let go, what waits behind it
// never starts, and an object that is held again within the grace is not stopped by it.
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
                return sendUpload(client);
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

    static QDBusPendingCall sendRelease(RawClient& client) {
        return client.send("Release", {}, "org.vexo.Object");
    }

    QDBusPendingCall sendUpload(RawClient& client) {
        return client.send("upload_Logo", {putFile(homePath("logo.bin"), sampleBytes(5400))});
    }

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

TEST_F(UnattendedLoops, CallsWaitingBehindThemAreRefusedAtOnceOnASignalAndNeverStart) {
    RawClient client;
    ASSERT_EQ(client.result("set_RS232", {2, 38400}), 0);
    const QDBusPendingCall running = start(client, Loop::Documents);
    const QList<QDBusPendingCall> waiting = {sendUpload(client),
                                             client.send("execute_Command", {49, "Pine\t1\t1.00\t", ""})};
    settle(client);
    kill(static_cast<pid_t>(bus.enginePid()), SIGTERM);

    // The loop is still held up at the device.
    for (const QDBusPendingCall& call : waiting)
        EXPECT_EQ(replyTo(call).errorName(), "org.vexo.Error.Ending");
    letTheStepEnd();
    EXPECT_EQ(replyTo(running).arguments().value(0), -33031);
    EXPECT_TRUE(bus.engineEnds());
    EXPECT_TRUE(settings().contains("BaudRate=38400"));
    EXPECT_EQ(device.texts(202), QStringList()) << "the upload never started";
    EXPECT_EQ(device.texts(49), QStringList()) << "nor the sale";
}

TEST_F(UnattendedLoops, AReleaseSentInTheGraceIsAnsweredAsDoneOnASignal) {
    RawClient client;
    ASSERT_EQ(client.result("set_RS232", {2, 57600}), 0);
    const QDBusPendingCall running = start(client, Loop::Documents);
    const QDBusPendingCall released = sendRelease(client);
    settle(client);
    kill(static_cast<pid_t>(bus.enginePid()), SIGTERM);
    letTheStepEnd();

    EXPECT_EQ(replyTo(running).arguments().value(0), -33031);
    EXPECT_EQ(replyTo(released).errorName(), "") << "the object let go of the device";
    EXPECT_TRUE(bus.engineEnds());
    EXPECT_TRUE(settings().contains("BaudRate=57600"));
}

TEST_F(UnattendedLoops, WaitingBehindAnotherStopOnACancelSentAfterThemButNotOnOneSentBefore) {
    for (const bool cancelFirst : {false, true}) {
        RawClient client;
        const QDBusPendingCall first = start(client, Loop::Documents);
        std::optional<QDBusPendingCall> cancel;
        if (cancelFirst)
            cancel = client.send("cancel_Loop");
        const QDBusPendingCall upload = sendUpload(client);
        if (!cancelFirst)
            cancel = client.send("cancel_Loop");
        settle(client);
        letTheStepEnd();

        EXPECT_EQ(replyTo(first).arguments().value(0), -33031) << cancelFirst;
        EXPECT_EQ(replyTo(upload).arguments().value(0), cancelFirst ? 0 : -33031) << cancelFirst;
        EXPECT_EQ(replyTo(*cancel).errorName(), "");
        EXPECT_EQ(device.texts(202).last(), cancelFirst ? "UPDATE\t" : "STOPP\t") << cancelFirst;
    }
}

TEST_F(UnattendedLoops, StopOnceTheGraceAfterTheirLastHolderLeftIsOver) {
    for (const bool releases : {false, true}) {
        RawClient client;
        const QDBusPendingCall running = start(client, Loop::Documents);
        std::optional<QDBusPendingCall> release;
        if (releases) {
            release = client.send("Release", {}, "org.vexo.Object");
            settle(client);
        } else {
            client.vanish();
        }
        letTheStepEnd();

        EXPECT_TRUE(bus.engineEnds()) << "the abandoned object ended; " << releases;
        if (releases) {
            EXPECT_EQ(replyTo(running).arguments().value(0), -33031);
            EXPECT_EQ(replyTo(*release).errorName(), "") << "and its release was answered in time";
        }
    }
}

TEST_F(UnattendedLoops, WhatWaitsBehindThemNeverStartsOnceTheLastHolderHasLetGo) {
    for (const bool releases : {true, false}) {
        RawClient client;
        const QDBusPendingCall running = start(client, Loop::Documents);
        const QList<QDBusPendingCall> waiting = {client.send("execute_Command", {48, "1\t0000\t1\t", ""}),
                                                 sendUpload(client)};
        settle(client);
        std::optional<QDBusPendingCall> released;
        if (releases) {
            released = sendRelease(client);
            EXPECT_TRUE(eventually([&] {
                return std::ranges::all_of(waiting, &QDBusPendingCall::isFinished);
            })) << "answered while the loop is still held up at the device";
        } else {
            client.vanish();
        }
        letTheStepEnd();

        if (releases) {
            for (const QDBusPendingCall& call : waiting)
                EXPECT_EQ(replyTo(call).errorName(), "org.vexo.Error.Ending");
            EXPECT_EQ(replyTo(running).arguments().value(0), -33031);
            EXPECT_EQ(replyTo(*released).errorName(), "");
        }
        EXPECT_TRUE(bus.engineEnds());
        EXPECT_EQ(device.texts(48), QStringList()) << "no receipt was opened; " << releases;
        EXPECT_EQ(device.texts(202), QStringList()) << "nor the upload started";
    }
}

TEST_F(UnattendedLoops, OfAnObjectHeldAgainWithinTheGraceOnlyTheNewHolderStopsOneAndEveryLaterCallIsServed) {
    shareNewObjects();
    for (const bool attachesFirst : {true, false}) {
        RawClient first;
        const QDBusPendingCall running = start(first, Loop::Documents);
        RawClient next;
        next.object = first.object;
        std::optional<QDBusPendingCall> attached;
        const auto attach = [&] {
            attached = next.sendObtain("GetActiveObject");
            settle(next);
        };
        // The attach may reach the object's thread before the release or after it.
        if (attachesFirst)
            attach();
        const QDBusPendingCall released = sendRelease(first);
        settle(first);
        if (!attachesFirst)
            attach();
        const QDBusPendingCall cancel = next.send("cancel_Loop");
        settle(next);
        letTheStepEnd();

        EXPECT_EQ(replyTo(running).arguments().value(0), -33031);
        EXPECT_EQ(replyTo(*attached).errorName(), "") << attachesFirst;
        EXPECT_EQ(replyTo(released).errorName(), "");
        EXPECT_EQ(replyTo(cancel).errorName(), "");
        EXPECT_EQ(replyTo(sendUpload(next)).arguments().value(0), 0) << attachesFirst;
        EXPECT_EQ(next.release().errorName(), "");
    }
}

TEST_F(UnattendedLoops, GoOnWhenTheirObjectIsHeldAgainWithinTheGrace) {
    shareNewObjects();
    RawClient first;
    const QDBusPendingCall running = start(first, Loop::Download);
    const QDBusPendingCall released = sendRelease(first);
    settle(first);
    RawClient next;
    next.object = first.object;
    const QDBusPendingCall attached = next.sendObtain("GetActiveObject");
    settle(next);
    // The release waits behind the loop, which is still held up at the device, long after the grace.
    EXPECT_EQ(replyTo(released).errorName(), "org.vexo.Error.TooLate");
    letTheStepEnd();

    EXPECT_EQ(replyTo(running).arguments().value(0), 0);
    EXPECT_EQ(replyTo(attached).errorName(), "");
    EXPECT_EQ(next.release().errorName(), "");
    EXPECT_EQ(first.release().errorName(), "") << "the refused release left its caller a holder";
}

TEST_F(UnattendedLoops, AHolderWhoseReleaseCameTooLateStillHoldsTheObjectWhenTheOtherLetsGo) {
    shareNewObjects();
    RawClient owner;
    RawClient guest;
    owner.obtain();
    guest.obtain("GetActiveObject");
    const QDBusPendingCall running = start(owner, Loop::Download);
    ASSERT_EQ(replyTo(sendRelease(guest)).errorName(), "org.vexo.Error.TooLate");

    const QDBusPendingCall upload = sendUpload(guest);
    const QDBusPendingCall released = sendRelease(owner);
    settle(owner);
    letTheStepEnd();

    EXPECT_EQ(replyTo(running).arguments().value(0), 0) << "its holder was not the last";
    EXPECT_EQ(replyTo(released).errorName(), "");
    const QDBusMessage uploaded = replyTo(upload);
    EXPECT_EQ(uploaded.errorName(), "") << "the guest still holds it";
    EXPECT_EQ(uploaded.arguments().value(0), 0);
    EXPECT_EQ(guest.release().errorName(), "");
}

} // namespace
} // namespace vexo::test
