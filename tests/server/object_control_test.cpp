// What the main thread keeps of the holders of a shared object, which thousands of short-lived clients may
// attach to and let go of in a day.
#include "server/program/call_queue.h"
#include "server/program/object_control.h"
#include "tests/support/testing.h"

#include <QDBusMessage>

namespace vexo::test {
namespace {

std::shared_ptr<CallTicket> releaseBy(const QString& client, quint64 arrival) {
    // A call made here names its destination where a call that arrived names its sender.
    return std::make_shared<CallTicket>(
        QDBusMessage::createMethodCall(client, "/org/vexo/Engine/Object_1_1", "org.vexo.Object", "Release"),
        arrival);
}

TEST(ObjectControl, KeepsNothingOfTheVisitorsThatHaveLetGoAndLeft) {
    for (const bool releases : {true, false}) {
        ObjectControl control;
        control.hold(":1.1");
        std::vector<std::weak_ptr<const CallTicket>> tickets;
        for (int visitor = 2; visitor < 100; ++visitor) {
            const QString client = QString(":1.%1").arg(visitor);
            ASSERT_TRUE(control.join(client));
            if (releases) {
                const std::shared_ptr<CallTicket> release = releaseBy(client, visitor);
                tickets.push_back(release);
                EXPECT_FALSE(control.recordReleaseAndAskIfAbandoned(release));
                ASSERT_TRUE(release->claim());
            } else {
                EXPECT_FALSE(control.recordLeavingAndAskIfAbandoned(client));
            }
            // As the object's thread learns it.
            ASSERT_TRUE(control.release(client));
        }

        EXPECT_TRUE(std::ranges::all_of(tickets, &std::weak_ptr<const CallTicket>::expired))
            << "a Release keeps its whole message";
        EXPECT_FALSE(control.isAbandoned());
        EXPECT_TRUE(control.recordLeavingAndAskIfAbandoned(":1.1")) << "the owner was the last; " << releases;
    }
}

} // namespace
} // namespace vexo::test
