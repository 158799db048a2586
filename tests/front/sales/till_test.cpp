#include "front/sales/till.h"
#include "platform/files.h"
#include "tests/front/sales/cashier.h"

#include <QDir>
#include <QFileInfo>

namespace vexo::test {
namespace {

class Till : public testing::Test, public Cashier {
protected:
    /// The device carries the command out, but neither its answer nor the repeated one can be read.
    void loseAnswerTo(int command, int skipped = 0) {
        device.next(command).after(skipped).times(2).fail(sim::Fault::Damaged);
    }

    void voidRow(int row) {
        select(row, Column::PLU);
        click("bbtn_delRow");
    }

    sim::Money takings() { return device.state()->day.total(); }
};

TEST_F(Till, PrintsAWholeReceiptWhoseTotalIsTheScreens) {
    ringUp(tea);
    ringUp(cheese);
    edit(1, Column::Price, "8.45");
    edit(1, Column::Qty, "0.755");
    enter("btn_DiscPercent", "-7.5");
    sellFreely("Bag", "Scutit TVA", "0.5");
    enter("btn_DiscSum", "+0.25");
    edit(2, Column::Dept, "3");
    enter("btn_FreeText", "[ABC]");
    ringUp(tea);
    click("bbtn_delRow");
    EXPECT_EQ(total(), "10.15");

    click("bbtn_Pay");
    EXPECT_EQ(sent(), (QStringList{"48:1|7362|1|", "58:1|1||0|0.00|", "58:2|0.755|8.45|2|7.5|",
                                   "49:Bag|7|0.5|1|3|0.25|3|buc|", "54:[ABC]|0|0|0|0|0||",
                                   "76:", "53:0|10.15|", "76:", "65:0|", "53:0|0.00|", "56:"}));
    EXPECT_EQ(printedTotal(), "10.15");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "0.00 0.00");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(leaves());
}

TEST_F(Till, ADiscountedSubtotalIsWhatGetsCharged) {
    ringUp(cheese);
    enter("btn_SubtotalSum", "-0");
    enter("btn_SubtotalSum", "-much");
    EXPECT_EQ(takeMessages(), QStringList{"Enter numbers!"});
    EXPECT_TRUE(sent().isEmpty());

    enter("btn_SubtotalPerc", "-10");
    EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "8.10 8.10");
    EXPECT_EQ(shown(1, Column::Name) + shown(1, Column::Discount_p), "*SUBTOTAL*-10.00");
    ringUp(tea);
    enter("btn_SubtotalSum", "+0.4");
    EXPECT_EQ(device.texts(51), (QStringList{"1\t1\t2\t10\t", "1\t1\t3\t0.4\t"}));

    voidRow(0);
    EXPECT_EQ(takeMessages(), QStringList{"Cannot void sales after subtotal with discount or surcharge."});
    click("bbtn_Pay");
    EXPECT_EQ(device.texts(53).value(0), "0\t12\t");
    EXPECT_EQ(printedTotal(), "12.00");
}

TEST_F(Till, AVoidTakesItsRowOffBothReceipts) {
    ringUp(cheese);
    enter("btn_DiscSum", "-1");
    sellFreely("Bag", "C", "0.5");
    ringUp(tea);
    click("btn_Subtotal");
    EXPECT_EQ(sent().last(), "51:1|1|0|0.00|");

    voidRow(3);
    device.next(49).refuse(-111005);
    voidRow(1);
    EXPECT_EQ(rows(), 4);
    voidRow(1);
    voidRow(0);
    EXPECT_EQ(sent().mid(1), (QStringList{"49:Bag|3|-0.5|1|0|0.00|0|buc|", "58:-2|1|9|4|1|"}));
    EXPECT_EQ(total(), "3.50");
    click("bbtn_Pay");
    EXPECT_EQ(printedTotal(), "3.50");
}

TEST_F(Till, TakesPaymentInPartsAndInSeveralTypes) {
    ringUp(tea);
    ringUp(cheese);
    pay("Card", "5");
    EXPECT_EQ(text("ed_PaySum"), "7.50");
    click("btn_Subtotal");
    EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "12.50 7.50");
    EXPECT_FALSE(isEnabled("bbtnCashInOut"));
    EXPECT_FALSE(leaves());
    EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgLeaveOpenReceipt});

    pay("Voucher", "some");
    EXPECT_EQ(takeMessages(), QStringList{"'some' is not a valid number"});
    pay("Voucher", "2.495");
    pay("Cash", "10");
    EXPECT_EQ(device.texts(53), (QStringList{"1\t5\t", "5\t2.5\t", "0\t10\t", "0\t0.00\t"}));
    EXPECT_EQ(device.texts(58).size(), 2);
    EXPECT_EQ(takings(), 1250);
    EXPECT_TRUE(isEnabled("bbtnCashInOut"));
}

TEST_F(Till, WithoutASumItAsksBeforePayingAll) {
    ringUp(tea);
    answers = {false, true, true};
    pay("Cash", "0.001");
    EXPECT_EQ(takeMessages(),
              QStringList{"Payment sum not specified.\r\nDo you want to pay the full sum \"3.50\" in Cash?"});
    pay("Cash", "0.00");
    ringUp(tea);
    pay("Card", "0");
    EXPECT_EQ(device.texts(53), (QStringList{"\t\t", "0\t0.00\t", "1\t3.5\t", "1\t0.00\t"}));
    EXPECT_EQ(takings(), 700);
}

TEST_F(Till, RefusesAReceiptThatIsNotReady) {
    click("bbtn_Pay");
    ringUp(deposit);
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgErrAlteTaxe});
    enter("btn_FreeText", "a[TAB]b");
    click("bbtn_Pay");
    EXPECT_TRUE(takeMessages().value(0).startsWith("A text for the device can't"));
    EXPECT_TRUE(sent().isEmpty());

    click("bbtn_delRow");
    click("bbtn_delRow");
    click("btn_Subtotal");
    sellFreely("Bag", "A", "1", "");
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages(),
              (QStringList{"Add sales or text first.", "Check all sales for correct values."}));
    EXPECT_EQ(sent(), QStringList{"48:1|7362|1|"});

    edit(0, Column::MU, "pachete");
    click("bbtn_Pay");
    EXPECT_EQ(sent().value(0), "49:Bag|1|1|1|0|0.00|0|pachet|");
}

TEST_F(Till, GoesOnWhereARefusalHasStoppedIt) {
    ringUp(tea);
    ringUp(cheese);
    device.next(58).after(1).refuse(-111005);
    click("bbtn_Pay");
    device.next(56).refuse(-112001);
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages().size(), 2);
    EXPECT_EQ(rows(), 2);

    sent();
    click("bbtn_Pay");
    EXPECT_EQ(sent(), (QStringList{"76:", "65:0|", "53:0|0.00|", "56:"}));
    EXPECT_EQ(takings(), 1250);
}

TEST_F(Till, LeavesTheReceiptOpenWhenTheOwedSumCannotBeRead) {
    ringUp(cheese);
    device.next(76).refuse(-112001);
    pay("Card", "4");
    EXPECT_EQ(sent().last(), "76:");

    device.next(76).after(1).refuse(-112001);
    pay("Card", "4");
    EXPECT_EQ(sent(), (QStringList{"76:", "53:1|4|", "76:"}));
    EXPECT_EQ(takeMessages().size(), 2);
    EXPECT_FALSE(leaves());
}

TEST_F(Till, NeverRepeatsASaleOrAPaymentWhoseAnswerWasLost) {
    ringUp(tea);
    ringUp(tea);
    ringUp(cheese);
    loseAnswerTo(58, 1);
    pay("Card", "6");
    device.next(58).times(2).fail(sim::Fault::Rejected);
    pay("Card", "6");
    loseAnswerTo(53);
    pay("Card", "6");
    EXPECT_EQ(takeMessages().size(), 3);

    click("bbtn_Pay");
    EXPECT_EQ(takeMessages(), QStringList{"The last payment has reached the device. Still owed: 10.00"});
    click("bbtn_Pay");
    EXPECT_EQ(printedTotal(), "16.00");
    EXPECT_EQ(device.texts(53), (QStringList{"1\t6\t", "1\t10\t", "1\t0.00\t"}));
}

TEST_F(Till, SaysWhatThePaymentOrCloseWhoseAnswerIsLostOrUnreadableMayHaveDone) {
    const QString unread =
        "The device's answer could not be read: it came damaged or cut short. Check the "
        "cable or the network to the device, and that no other program is using the device.";
    struct Case {
        const char* answer;
        std::function<void(sim::Simulator&)> spoil;
        /// What the cashier is told, from the start and from the end.
        QString starts;
        QString ends;
    };
    const Case cases[] = {
        {"payment lost", [this](sim::Simulator&) { loseAnswerTo(53); }, "",
         "\r\nThe device may have taken the payment. Press Pay or Cancel sale, so that the screen can ask the "
         "device what it has been paid."},
        {"close cut short", [](sim::Simulator& device) { device.next(56).answer(""); }, unread,
         "\r\nThe device may have closed the receipt. Check it before you sell again."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        ringUp(tea);
        test.spoil(device);
        pay("Cash", "3.50");
        const QStringList said = takeMessages();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(test.starts) && said[0].endsWith(test.ends)) << said[0];
        click("bbtn_Pay");
        EXPECT_EQ(rows(), 0);
        takeMessages();
    }
    EXPECT_EQ(takings(), 2 * 350);
}

TEST_F(Till, GoesOnWithAReceiptWhoseOpeningWasNotConfirmed) {
    ringUp(tea);
    device.next(48).times(2).fail(sim::Fault::Rejected);
    click("bbtn_Pay");
    loseAnswerTo(48);
    click("bbtn_Pay");
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages().size(), 2);
    EXPECT_EQ(takings(), 350);
}

TEST_F(Till, NeverPassesARecordedSaleOffAsFailedOrCancelled) {
    for (const char* button : {"bbtn_CancelSale", "bbtn_Pay"}) {
        ringUp(tea);
        loseAnswerTo(56);
        click("bbtn_Pay");
        EXPECT_TRUE(boxes.last().text.contains("may have closed the receipt"));
        ringUp(cheese);
        click(button);
        EXPECT_TRUE(takeMessages().value(1).contains("That sale is recorded")) << button;
        EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "9.00 9.00");
        click("bbtn_Pay");
    }
    EXPECT_EQ(takings(), 2 * 1250);
}

TEST_F(Till, KnowsThatASaleIsRecordedWhoseOpeningAndCloseWereBothUnconfirmed) {
    ringUp(tea);
    loseAnswerTo(48);
    click("bbtn_Pay");
    loseAnswerTo(56);
    click("bbtn_Pay");
    click("bbtn_Pay");
    EXPECT_TRUE(takeMessages().last().contains("That sale is recorded"));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(takings(), 350);
}

TEST_F(Till, FindsOutWhetherAVoidWhoseAnswerWasLostWasDone) {
    ringUp(tea);
    ringUp(cheese);
    ringUp(tea);
    click("btn_Subtotal");
    device.next(58).times(2).fail(sim::Fault::Rejected);
    voidRow(2);
    voidRow(2);
    EXPECT_EQ(rows(), 3);

    loseAnswerTo(58);
    voidRow(0);
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(boxes.last().text.endsWith("\r\n" + dataM.errMsg.msgVoidInDoubt));
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages().value(2), "The device has voided the row. Check the total before you go on.");
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "9.00 9.00");
    click("bbtn_Pay");
    EXPECT_EQ(printedTotal(), "9.00");
    EXPECT_EQ(takings(), 900);
}

TEST_F(Till, KeepsTheRowsOfAReceiptThatTheDeviceLostWithAVoidInDoubt) {
    for (const char* button : {"bbtn_Pay", "bbtn_CancelSale"}) {
        SCOPED_TRACE(button);
        ringUp(tea);
        ringUp(cheese);
        click("btn_Subtotal");
        device.next(58).answer([](const sim::Request&, sim::DeviceState& state) {
            state.receipt.reset();
            return std::optional<QString>();
        });
        loseAnswerTo(58);
        voidRow(0);
        takeMessages();

        click(button);
        EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgSaleNotRecorded});
        // The row whose void was asked for is not sold again.
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(shown(0, Column::Name), "Cheese");
        EXPECT_EQ(total(), "9.00");
        click("bbtn_Pay");
        EXPECT_EQ(printedTotal(), "9.00");
    }
    EXPECT_EQ(takings(), 2 * 900);
}

TEST_F(Till, FindsOutThatACancelWhoseAnswerWasLostWasDone) {
    ringUp(tea);
    click("btn_Subtotal");
    loseAnswerTo(60);
    click("bbtn_CancelSale");
    ringUp(cheese);
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages().value(1), "The device has cancelled the receipt. Its sales are not recorded.");
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(total(), "9.00");
    EXPECT_TRUE(isEnabled("bbtnCashInOut"));

    click("bbtn_Pay");
    EXPECT_EQ(printedTotal(), "9.00");
    EXPECT_EQ(takings(), 900);
}

TEST_F(Till, WhatTheDeviceAcceptsWithoutPaperIsSoldOnce) {
    ringUp(tea);
    ringUp(cheese);
    device.setStatusBit(2, 0);
    click("bbtn_Pay");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(takings(), 1250);
}

TEST_F(Till, ChargesNothingOnceTheDevicesReceiptDiffersFromTheScreen) {
    ringUp(cheese);
    loseAnswerTo(51);
    enter("btn_SubtotalPerc", "-10");
    click("bbtn_Pay");
    EXPECT_EQ(boxes.last().text,
              "The receipt in the device differs from the screen. Please cancel the sale.");
    click("bbtn_CancelSale");
    ringUp(tea);
    click("bbtn_Pay");
    EXPECT_EQ(takings(), 350);
}

TEST_F(Till, ClosesAPaidReceiptEvenIfTheDeviceCameToAnotherTotal) {
    ringUp(tea);
    device.state()->articles[tea].price = 349;
    loseAnswerTo(53);
    click("bbtn_Pay");
    click("bbtn_Pay");
    EXPECT_EQ(takings(), 349);
}

TEST_F(Till, CancelsWhateverReceiptTheDeviceHasOpen) {
    ringUp(tea);
    click("bbtn_CancelSale");
    EXPECT_EQ(sent(), QStringList{"76:"});
    device.execute(38);
    click("bbtn_CancelSale");
    EXPECT_EQ(sent(), (QStringList{"76:", "39:"}));

    click("btn_Subtotal");
    sent();
    click("bbtn_CancelSale");
    EXPECT_EQ(sent(), (QStringList{"76:", "60:"}));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(leaves());
}

TEST_F(Till, OffersToPayOffAReceiptThatCanNoLongerBeCancelled) {
    ringUp(cheese);
    pay("Cash", "1.5");
    answers = {false, true};
    click("bbtn_CancelSale");
    EXPECT_EQ(boxes.last().text, "Cannot cancel receipt, payment has already started.\r\n"
                                 "Do you want to pay the owed sum \"7.50\" in Cash and close it?");
    sent();
    click("bbtn_CancelSale");
    EXPECT_EQ(sent(), (QStringList{"76:", "60:", "65:0|", "53:0|7.5|", "56:"}));
    EXPECT_TRUE(leaves());
}

TEST_F(Till, ClosesAReceiptThatWasPaidInFullButLeftOpen) {
    ringUp(tea);
    device.next(56).fail(sim::Fault::HangUpBefore);
    click("bbtn_Pay");
    EXPECT_FALSE(leaves());
    sent();

    answers = {true};
    click("bbtn_CancelSale");
    EXPECT_EQ(boxes.last().text, "Cannot cancel receipt, payment has already started.\r\n"
                                 "Do you want to pay the owed sum \"0.00\" in Cash and close it?");
    EXPECT_EQ(sent(), (QStringList{"76:", "60:", "65:0|", "53:0|0.00|", "56:"}));
    EXPECT_EQ(takings(), 350);
}

TEST_F(Till, CancelClearsAReceiptThatARestartedDeviceHasForgotten) {
    ringUp(tea);
    click("btn_Subtotal");
    device.state()->receipt.reset();
    device.next(76).refuse(-112001);
    click("bbtn_CancelSale");
    EXPECT_FALSE(leaves());

    click("bbtn_CancelSale");
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(leaves());
}

TEST_F(Till, KeepsARowAddedWhileTheDeviceHeldAPaidReceiptThatItThenCloses) {
    // Another program's receipt, paid and still open, that the screen knows nothing of.
    device.execute(48, "1\t" + device.parameter("OperPasw") + "\t1\t");
    device.execute(58, "1\t1\t\t0\t0.00\t");
    device.execute(53, "0\t3.5\t");
    ringUp(cheese);
    click("bbtn_CancelSale");
    EXPECT_TRUE(takeMessages().value(0).startsWith(
        "The device has a receipt open that this screen holds nothing of"));
    EXPECT_EQ(takings(), 0);
    answers = {true};
    click("bbtn_Pay");
    EXPECT_EQ(takings(), 350);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "9.00 9.00");

    click("bbtn_Pay");
    EXPECT_EQ(printedTotal(), "9.00");
    EXPECT_EQ(takings(), 350 + 900);
}

TEST_F(Till, SendsNoChangeThatCouldNotBeKeptInDoubt) {
    const QString kept = front::Till::keptSaleFile();
    const QString folder = QFileInfo(kept).path();
    struct Case {
        const char* obstacle;
        /// A folder at the sale's name, else a file at the folder's.
        bool atTheSale;
        QString told;
    };
    const Case cases[] = {
        {"a folder at the sale's name", true, "The sale can't be kept while the device is asked"},
        // It stands when the screen opens, and the screen tries again when it is opened again.
        {"a file at the folder's name", false, "The lock " + front::Till::keptSaleLock() + " can't be made"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.obstacle);
        // A front that has not yet taken the lock, which it holds for as long as it runs.
        restart();
        if (!test.atTheSale) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
            ASSERT_TRUE(replaceFile(folder, "in the way"));
        }
        openScreen();
        if (test.atTheSale) {
            ASSERT_TRUE(QDir().mkpath(kept + "/in the way"));
        }
        ringUp(tea);
        click("bbtn_Pay");
        EXPECT_TRUE(takeMessages().join('|').contains(test.told));
        EXPECT_EQ(sent(), QStringList());

        if (test.atTheSale) {
            ASSERT_TRUE(QDir(kept).removeRecursively());
        } else {
            ASSERT_TRUE(QFile::remove(folder));
            answers = {true};
            ASSERT_TRUE(leaves());
            openScreen();
            ringUp(tea);
        }
        click("bbtn_Pay");
        EXPECT_EQ(rows(), 0);
        EXPECT_FALSE(QFile::exists(kept));
    }
    EXPECT_EQ(takings(), 2 * 350);
}

TEST_F(Till, PutsCashInAndTakesItOut) {
    enter("bbtnCashInOut", "+50");
    enter("bbtnCashInOut", "-20.5");
    EXPECT_EQ(boxes.last().text, "Cash in safe: 29.50\r\nSum of Cash IN: 50.00\r\nSum of Cash OUT: 20.50");
    EXPECT_EQ(boxes.last().caption, "Cash In / Out");

    onDialog("fmNumbers", [this] {
        tick("chbx_Foreign");
        press("ed_Main", Qt::Key_Escape);
    });
    click("bbtnCashInOut");
    enter("bbtnCashInOut", "+7");
    enter("bbtnCashInOut", "-100");
    EXPECT_EQ(boxes.last().caption, "Error");
    EXPECT_EQ(sent(), (QStringList{"70:0|50|", "70:1|20.5|", "70:2|7|", "70:3|100|"}));

    loseAnswerTo(70);
    enter("bbtnCashInOut", "+1");
    EXPECT_TRUE(boxes.last().text.contains("may have recorded the amount"));
}

} // namespace
} // namespace vexo::test
