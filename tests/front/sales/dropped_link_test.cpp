// The sales screen when the device hangs up or the engine dies in the middle of a receipt.
#include "front/sales/till.h"
#include "platform/files.h"
#include "tests/front/sales/cashier.h"

#include <QFile>
#include <QRegularExpression>

namespace vexo::test {
namespace {

class DroppedLink : public testing::Test, public Cashier {
protected:
    QString reopened() const { return "\r\n" + dataM.errMsg.msg_ConnectedAgain; }
    sim::Money takings() { return device.state()->day.total(); }
    int receipts() { return device.state()->day.receipts.count; }
    static QString recordedOn(int document) {
        return QString(
                   "The device has closed the last receipt, DOC %1. That sale is recorded; do not enter it "
                   "again.")
            .arg(document);
    }
    /// The number that the device printed on the last document that it has ended.
    int lastDocumentOnPaper() const {
        const QString paper = device.paper();
        return paper.mid(paper.lastIndexOf("\nDOC ") + 1).section(' ', 1, 1).toInt();
    }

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
    const front::TErrorMessages& says = dataM.errMsg;
    const QString serialNumber = device.parameter("IDnumber");
    const auto restart = [](sim::DeviceState& state) { state.receipt.reset(); };
    const auto sellAnother = [](sim::Simulator& device) { device.sell("Bread", "3.00"); };
    const auto runZReport = [](sim::Simulator& device) { device.closeDay(); };
    struct Case {
        const char* device;
        std::function<void(sim::DeviceState&)> meanwhile;
        /// What another program does on the device afterwards.
        std::function<void(sim::Simulator&)> otherProgram;
        /// From the number printed on the receipt and the number of the Z report that ends its day.
        std::function<QString(int document, int zReport)> verdict;
    };
    const Case cases[] = {
        {"closed the receipt", {}, {}, [&](int document, int) { return recordedOn(document); }},
        {"restarted without it", restart, {}, [&](int, int) { return says.msgSaleNotRecorded; }},
        {"restarted without it and sold another's", restart, sellAnother,
         [&](int document, int) { return says.msgSaleRecordUnknownOnReceipt.arg(document); }},
        {"closed the receipt and sold another's",
         {},
         sellAnother,
         [&](int document, int) { return says.msgSaleRecordUnknownOnReceipt.arg(document); }},
        {"closed the receipt and ran a Z report",
         {},
         runZReport,
         [&](int document, int zReport) {
             return says.msgSaleRecordUnknownBeforeZ.arg(document).arg(zReport);
         }},
        {"was replaced",
         putSpareInPlace,
         {},
         [&](int document, int) {
             return says.msgSaleOnAnotherDeviceReceipt.arg(serialNumber).arg(document);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device);
        ringUp(tea);
        ringUp(cheese);
        enter("btn_SubtotalPerc", "-10");
        // The device prints the number at the foot, so the receipt gets the one after the last document.
        const int ours = lastDocumentOnPaper() + 1;
        const int zReport = device.state()->currentZNumber();
        payAndLoseTheClose(test.meanwhile);
        if (test.otherProgram)
            test.otherProgram(device);
        const int before = receipts();

        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), QStringList{test.verdict(ours, zReport)});
        if (test.verdict(0, 0) == recordedOn(0)) {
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

TEST_F(DroppedLink, TellsADeviceWithoutASerialNumberByItsFiscalMemoryNumber) {
    device.setParameter("IDnumber", "");
    logOut();
    logIn();
    openScreen();
    const QString memoryNumber = device.parameter("FMnumber");
    const auto replace = [](sim::DeviceState& state) {
        putSpareInPlace(state);
        state.parameters.set("IDnumber", "");
    };
    struct Case {
        const char* device;
        std::function<void(sim::DeviceState&)> meanwhile;
        /// From the number printed on the receipt.
        std::function<QString(int document)> verdict;
    };
    const Case cases[] = {
        {"closed the receipt", {}, recordedOn},
        {"was replaced", replace,
         [&](int document) {
             return dataM.errMsg.msgSaleOnAnotherDeviceReceipt.arg(memoryNumber).arg(document);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device);
        ringUp(tea);
        const int ours = lastDocumentOnPaper() + 1;
        payAndLoseTheClose(test.meanwhile);
        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), QStringList{test.verdict(ours)});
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
        /// From the number printed on the receipt.
        std::function<QString(int document)> judgement;
    };
    const Case cases[] = {
        {"restarted without it", [](sim::DeviceState& state) { state.receipt.reset(); },
         [this](int) { return dataM.errMsg.msgSaleNotRecorded; }},
        {"was replaced", putSpareInPlace,
         [this, serialNumber = device.parameter("IDnumber")](int document) {
             return dataM.errMsg.msgSaleOnAnotherDeviceReceipt.arg(serialNumber).arg(document);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device);
        ringUp(tea);
        ringUp(cheese);
        const int ours = lastDocumentOnPaper() + 1;
        payAndLoseTheClose(test.meanwhile);
        EXPECT_FALSE(leaves());
        EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgLeaveInDoubt});

        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), QStringList{test.judgement(ours)});
        answers = {false, true};
        EXPECT_FALSE(leaves());
        EXPECT_EQ(total(), "12.50");
        EXPECT_TRUE(leaves());
        EXPECT_EQ(takeMessages(), QStringList(2, dataM.errMsg.msgDropUnconfirmedSale));
        EXPECT_EQ(boxes.last().icon, MessageBox::Icon::Question);
        openScreen();
    }
}

TEST_F(DroppedLink, KeepsASaleInDoubtForTheScreenOpenedAgainAndForARestartedFront) {
    const QString kept = front::Till::keptSaleFile();
    struct Case {
        const char* close;
        /// The device closes the receipt; else it keeps it open and paid.
        bool carriedOut;
        sim::Fault fault;
        /// The link sends the frame again after a damaged answer, and opens the connection again after a
        /// drop.
        int frames;
        bool killed;
    };
    const Case cases[] = {
        {"timed out", true, sim::Fault::Damaged, 2, false},
        {"timed out", true, sim::Fault::Damaged, 2, true},
        {"met a drop before the device took it", false, sim::Fault::HangUpAfter, 1, false},
        {"met a drop before the device took it", false, sim::Fault::HangUpAfter, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.close) + (test.killed ? ", the front killed" : ", the screen left"));
        ringUp(tea);
        ringUp(cheese);
        const int before = receipts();
        const int ours = lastDocumentOnPaper() + 1;
        QByteArray keptWhenSent;
        device.next(56).answer([&](const sim::Request&, sim::DeviceState&) {
            keptWhenSent = readFile(kept).value_or(QByteArray());
            return test.carriedOut ? std::optional<QString>() : std::optional<QString>("0\t");
        });
        device.next(56).times(test.frames).fail(test.fault);
        click("bbtn_Pay");
        EXPECT_EQ(takeMessages().size(), 1);
        EXPECT_EQ(text("ed_PaySum"), "0.00");
        EXPECT_FALSE(keptWhenSent.isEmpty());

        if (test.killed) {
            restart();
            // The front died while the close was on its way, so only what was kept before it went out is
            // left.
            ASSERT_TRUE(replaceFile(kept, keptWhenSent));
        } else {
            answers = {false, true};
            EXPECT_FALSE(leaves());
            EXPECT_TRUE(leaves());
            EXPECT_EQ(takeMessages(), QStringList(2, dataM.errMsg.msgLeaveInDoubt));
        }
        openScreen();
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "12.50 0.00");
        EXPECT_FALSE(isEnabled("bbtnCashInOut"));

        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), test.carriedOut ? QStringList{recordedOn(ours)} : QStringList());
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(receipts(), before + 1);
        EXPECT_FALSE(QFile::exists(kept));
        EXPECT_TRUE(leaves());
        openScreen();
        EXPECT_EQ(rows(), 0);
    }
    EXPECT_EQ(takings(), 4 * 1250);
}

TEST_F(DroppedLink, LetsTheCashierLeaveAndCancelLaterWhileTheReceiptsStateCantBeRead) {
    struct Case {
        const char* answer;
        std::function<void(sim::Simulator&)> spoil;
    };
    const Case cases[] = {
        {"lost", [](sim::Simulator& device) { device.every(76).fail(sim::Fault::Damaged); }},
        {"garbled", [](sim::Simulator& device) { device.every(76).answer("0\t1\t3\t1\t1\t2\tabc\tabc\t"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        ringUp(tea);
        ringUp(cheese);
        pay("Cash", "1");
        test.spoil(device);
        click("bbtn_Pay");
        EXPECT_EQ(takeMessages().size(), 1);
        click("bbtn_CancelSale");
        const QStringList cancelled = takeMessages();
        EXPECT_TRUE(cancelled.last().endsWith("\r\n" + dataM.errMsg.msgCancelPaidUnread))
            << cancelled.join('|');
        answers = {true};
        ASSERT_TRUE(leaves());
        EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgLeaveInDoubt});

        device.clearRules();
        openScreen();
        EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "12.50 11.50");
        click("bbtn_Pay");
        EXPECT_EQ(takeMessages(), QStringList());
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(device.texts(53).last(2), (QStringList{"0\t11.5\t", "0\t0.00\t"}));
    }
    EXPECT_EQ(takings(), 2 * 1250);
}

TEST_F(DroppedLink, LetsTheCashierOutToReconnectWhenTheEngineIsGone) {
    ringUp(tea);
    click("btn_Subtotal");
    bus.killEngine();
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages().size(), 1);
    answers = {true};
    ASSERT_TRUE(leaves());
    EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgLeaveInDoubt});

    logOut();
    logIn();
    openScreen();
    EXPECT_EQ(rows(), 2);
    click("bbtn_CancelSale");
    EXPECT_EQ(sent(), (QStringList{"76:", "60:"}));
}

} // namespace
} // namespace vexo::test
