// The sales screen when the device hangs up or the engine dies in the middle of a receipt.
#include "tests/front/sales/cashier.h"

#include <QRegularExpression>

namespace vexo::test {
namespace {

class DroppedLink : public testing::Test, public Cashier {
protected:
    QString reopened() const { return "\r\n" + dataM.errMsg.msg_ConnectedAgain; }
    sim::Money takings() { return device.state()->day.total(); }
    int receipts() { return device.state()->day.receipts.count; }

    /// The device carries out the close, or whatever `meanwhile` makes of it, and hangs up before it
    /// answers.
    void payAndLoseTheClose(const std::function<void(sim::DeviceState&)>& meanwhile = {}) {
        device.next(56).answer([meanwhile](const sim::Request&, sim::DeviceState& state) {
            if (meanwhile)
                meanwhile(state);
            return std::optional<QString>();
        });
        device.next(56).fail(sim::Fault::HangUpAfter);
        click("bbtn_Pay");
        EXPECT_TRUE(takeMessages().value(0).contains(reopened()));
    }
};

/// Another device of the model, with the same articles, that happens to have closed one fiscal receipt
/// more than this one.
void putSpareInPlace(sim::DeviceState& device) {
    sim::DeviceState spare(device.model);
    spare.articles = device.articles;
    spare.parameters.set("IDnumber", "VX0000000002");
    spare.parameters.set("FMnumber", "4000000002");
    for (qint64 closed = device.parameters.number("nFBonDailyCount"); closed >= 0; --closed)
        spare.addDocument(sim::DocumentType::Fiscal, {});
    device = std::move(spare);
}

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
        EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgLeaveInDoubt});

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

TEST_F(DroppedLink, SaysASaleIsRecordedOnlyWhenTheDeviceHasCountedItsReceiptAndItsAmount) {
    const QString recorded =
        "The device has closed the last receipt. That sale is recorded; do not enter it again.";
    const QString onAnotherDevice =
        QString(
            "This is not the device that opened the receipt, so nobody can tell here whether that one "
            "recorded this sale. Check the last receipt of the device with the serial number %1: if the sale is "
            "not on it, press Pay to sell it again here; if it is, delete the rows.")
            .arg(device.parameter("IDnumber"));
    const auto restart = [](sim::DeviceState& state) { state.receipt.reset(); };
    struct Case {
        const char* device;
        std::function<void(sim::DeviceState&)> meanwhile;
        /// What another program sells on the device afterwards.
        QString otherSale;
        QString verdict;
    };
    const Case cases[] = {
        {"closed the receipt", {}, {}, recorded},
        {"restarted without it", restart, {}, dataM.errMsg.msgSaleNotRecorded},
        {"restarted without it and sold another's", restart, "3.00", dataM.errMsg.msgSaleRecordUnknown},
        {"was replaced", putSpareInPlace, {}, onAnotherDevice},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device);
        ringUp(tea);
        ringUp(cheese);
        enter("btn_SubtotalPerc", "-10");
        payAndLoseTheClose(test.meanwhile);
        if (!test.otherSale.isEmpty())
            device.sell("Bread", test.otherSale);
        const int before = receipts();

        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), QStringList{test.verdict});
        if (test.verdict == recorded) {
            EXPECT_EQ(rows(), 0);
            click("bbtn_Pay");
            EXPECT_EQ(receipts(), before);
        } else {
            EXPECT_EQ(rows(), 3);
            EXPECT_EQ(total(), "11.25");
            click("bbtn_Pay");
            EXPECT_TRUE(takeMessages().isEmpty());
            EXPECT_EQ(rows(), 0);
            EXPECT_EQ(receipts(), before + 1);
            EXPECT_EQ(printedTotal(), "11.25");
        }
    }
}

TEST_F(DroppedLink, AsksAgainWhileTheDevicesNumbersCantBeRead) {
    const QString unread = "The device's numbers could not be read, so it is not yet known whether it "
                           "recorded this sale. Press Pay again to ask the device once more.";
    struct Case {
        const char* garbled;
        int command;
        QString answer;
    };
    const Case cases[] = {
        {"receipt numbers", 76, "0\t0\t\t\t\t0\t0.00\t0.00\t"},
        {"day's total", 65, "0\t1\t3.50\tmuch\t0.00\t0.00\t0.00\t0.00\t0.00\t"},
        {"day's sums", 65, "0\t1\t"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.garbled);
        ringUp(tea);
        payAndLoseTheClose();
        const int before = receipts();
        device.next(test.command).answer(test.answer);
        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), QStringList{unread});
        EXPECT_EQ(rows(), 1);

        click("bbtn_Pay");
        EXPECT_TRUE(takeMessages().value(0).contains("That sale is recorded"));
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(receipts(), before);
    }
}

TEST_F(DroppedLink, SendsNoCloseOnceTheDaysTotalBeforeItMeetsADrop) {
    ringUp(tea);
    device.next(65).fail(sim::Fault::HangUpBefore);
    click("bbtn_Pay");
    const QStringList messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(reopened()));
    EXPECT_EQ(device.texts(56), QStringList());

    click("bbtn_Pay");
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(receipts(), 1);
}

TEST_F(DroppedLink, KeepsTheScreenOpenForASaleThatTheDeviceHasNotConfirmedUntilTheCashierDropsIt) {
    struct Case {
        const char* device;
        std::function<void(sim::DeviceState&)> meanwhile;
        QString judgement;
    };
    const Case cases[] = {
        {"restarted without it", [](sim::DeviceState& state) { state.receipt.reset(); },
         dataM.errMsg.msgSaleNotRecorded},
        {"was replaced", putSpareInPlace,
         dataM.errMsg.msgSaleOnAnotherDevice.arg(device.parameter("IDnumber"))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device);
        ringUp(tea);
        ringUp(cheese);
        payAndLoseTheClose(test.meanwhile);
        EXPECT_FALSE(leaves());
        EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgLeaveInDoubt});

        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), QStringList{test.judgement});
        answers = {false, true};
        EXPECT_FALSE(leaves());
        EXPECT_EQ(total(), "12.50");
        EXPECT_TRUE(leaves());
        EXPECT_EQ(takeMessages(), QStringList(2, dataM.errMsg.msgDropUnconfirmedSale));
        EXPECT_EQ(boxes.last().icon, MessageBox::Icon::Question);
        openScreen();
    }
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
