// Each device goes at its own pace: what another object waits for on a device that does not answer holds up
// no command on the engine's other devices.
#include "tests/end_to_end/raw_client.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace vexo::test {
namespace {

struct OwnPace : testing::Test, Rig {
    /// Waits for an answer for as long as a command may take, 15 minutes, as does every object here.
    static void waitLong(RawClient& client) {
        ASSERT_EQ(client.put("exit_ByReadTimeOutIsOn", false).errorName(), "");
    }
};

TEST_F(OwnPace, ADeviceAnswersItsObjectWhileAnotherObjectWaitsForAnAddressThatNeverAnswers) {
    QTcpServer silentAddress;
    ASSERT_TRUE(silentAddress.listen(QHostAddress::LocalHost));
    RawClient reader;
    RawClient opener;
    ASSERT_EQ(reader.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
    ASSERT_EQ(reader.result("open_Connection"), 0);
    ASSERT_NO_FATAL_FAILURE(waitLong(reader));
    ASSERT_NO_FATAL_FAILURE(waitLong(opener));
    ASSERT_EQ(opener.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(silentAddress.serverPort())}), 0);

    const QDBusPendingCall opening = opener.send("open_Connection");
    QTcpSocket* peer = nullptr;
    ASSERT_TRUE(eventually([&] {
        if (!peer && silentAddress.hasPendingConnections())
            peer = silentAddress.nextPendingConnection();
        return peer && peer->bytesAvailable() > 0;
    })) << "the opening's first frame";
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(reader.call("execute_Command", {90, "1\t", ""}).arguments().value(0).toInt(), 0);
    EXPECT_FALSE(opening.isFinished());

    // A link that the other side ends ends the opening's wait.
    peer->close();
    EXPECT_NE(replyTo(opening).arguments().value(0).toInt(), 0);
}

} // namespace
} // namespace vexo::test
