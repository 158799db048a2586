// The sales screen when the device hangs up or the engine dies in the middle of a receipt.
#include "tests/front/sales/cashier.h"

#include <QRegularExpression>

namespace vexo::test {
namespace {

class DroppedLink : public testing::Test, public Cashier {
protected:
    QString reopened() const { return "\r\n" + dataM.errMsg.msg_ConnectedAgain; }
    sim::Money takings() { return device.state()->day.total(); }
};

TEST_F(DroppedLink, KeepsTheReceiptAndSettlesItBeforeGoingOn) {
    // The device hangs up before it reads the sale, and after it has carried it out.
    for (const sim::Fault fault : {sim::Fault::HangUpBefore, sim::Fault::HangUpAfter}) {
        ringUp(tea);
        ringUp(cheese);
        device.next(58).after(1).fail(fault);
        click("bbtn_Pay");
        const QStringList messages = takeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].endsWith(reopened()));
        EXPECT_EQ(rows(), 2);
        EXPECT_FALSE(leaves());

        sent();
        click("bbtn_Pay");
        EXPECT_EQ(sent().value(0), "76:");
        EXPECT_TRUE(takeMessages().isEmpty());
        EXPECT_EQ(rows(), 0);
    }
    EXPECT_EQ(takings(), 2 * 1250);
}

TEST_F(DroppedLink, GivesOneMessageAPressWhileTheDeviceIsGoneAndCancelsOnceItIsBack) {
    ringUp(tea);
    click("btn_Subtotal");
    device.unplug();
    for (const char* button : {"bbtn_CancelSale", "bbtn_Pay", "bbtn_CancelSale"}) {
        click(button);
        EXPECT_EQ(takeMessages().size(), 1) << button;
    }

    device.listen();
    click("bbtn_CancelSale");
    EXPECT_EQ(takeMessages(), QStringList{"Device not connected" + reopened()});
    EXPECT_EQ(rows(), 2);
    sent();
    click("bbtn_CancelSale");
    EXPECT_EQ(sent(), (QStringList{"76:", "60:"}));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(leaves());
}

TEST_F(DroppedLink, AReceiptThatARestartedDeviceHasDroppedIsNotPrintedOnto) {
    ringUp(tea);
    click("btn_Subtotal");
    device.state()->receipt.reset();
    device.hangUp();
    sent();
    ringUp(cheese);
    EXPECT_EQ(rows(), 2);
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages().value(1),
              "The receipt in the device differs from the screen. Please cancel the sale.");
    click("bbtn_CancelSale");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(sent().filter(QRegularExpression("^(48|49|51|53|56|58|60):")), QStringList());
    EXPECT_EQ(takings(), 0);
}

TEST_F(DroppedLink, LetsTheCashierOutToReconnectWhenTheEngineIsGone) {
    ringUp(tea);
    click("btn_Subtotal");
    bus.killEngine();
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages().size(), 1);
    ASSERT_TRUE(leaves());

    logOut();
    logIn();
    openScreen();
    click("bbtn_CancelSale");
    EXPECT_EQ(sent(), (QStringList{"76:", "60:"}));
}

} // namespace
} // namespace vexo::test
