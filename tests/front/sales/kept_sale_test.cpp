// The sale that the front keeps in its data folder while the receipt is open: through a killed front, beside
// a second front, and when the file is damaged.
#include "front/sales/sales_screen.h"
#include "front/sales/till.h"
#include "platform/files.h"
#include "tests/front/sales/cashier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>

namespace vexo::test {
namespace {

class KeptSale : public testing::Test, public Cashier {
protected:
    const QString kept = front::Till::keptSaleFile();

    sim::Money takings() { return device.state()->day.total(); }
    int receipts() { return device.state()->day.receipts.count; }
    bool deviceHasReceiptOpen() { return device.state()->receipt.has_value(); }
    /// The files set aside beside the kept sale.
    QStringList setAside() const {
        return QFileInfo(kept).dir().entryList({QFileInfo(kept).fileName() + ".unreadable-*"}, QDir::Files);
    }

    void ringUpTheSale() {
        ringUp(tea);
        ringUp(cheese);
    }
    /// As a cashier who reads each message does: presses Pay and agrees, until the screen is empty and the
    /// device has no receipt open. Gives the number of presses.
    int followTheScreen() {
        int press = 0;
        for (; press < 4 && (rows() > 0 || deviceHasReceiptOpen()); ++press) {
            answers = {true};
            click("bbtn_Pay");
        }
        return press;
    }
    /// Every receipt that the device has recorded is on the paper once.
    void expectEachReceiptOnThePaperOnce() { EXPECT_EQ(device.paper().count("\nTOTAL "), receipts()); }
};

TEST_F(KeptSale, AFrontKilledAtAnyMomentOfASaleSellsItOnceWhenStartedAgain) {
    ringUpTheSale();
    sent();
    pay("Cash", "12.50");
    const QStringList sale = sent();
    ASSERT_EQ(receipts(), 1);

    struct Moment {
        int command;
        /// Of the sale's requests with this command, the one before which this many came.
        int earlier;
    };
    QList<Moment> moments;
    for (int request = 0; request < sale.size(); ++request) {
        const int command = sale[request].section(':', 0, 0).toInt();
        const auto same = [command](const QString& other) {
            return other.startsWith(QString::number(command) + ':');
        };
        moments.append({command, int(std::count_if(sale.begin(), sale.begin() + request, same))});
    }
    for (const Moment& moment : moments)
        for (const bool carriedOut : {false, true}) {
            SCOPED_TRACE(QString("killed at %1 #%2, %3")
                             .arg(moment.command)
                             .arg(moment.earlier + 1)
                             .arg(carriedOut ? "carried out" : "not carried out")
                             .toStdString());
            const int before = receipts();
            const sim::Money takenBefore = takings();
            ringUpTheSale();
            std::optional<QByteArray> keptThen;
            device.next(moment.command)
                .after(moment.earlier)
                .answer([&, carriedOut](const sim::Request&, sim::DeviceState&) {
                    keptThen = readFile(kept);
                    return carriedOut ? std::optional<QString>() : std::optional<QString>("0\t");
                });
            device.next(moment.command).after(moment.earlier).fail(sim::Fault::HangUpAfter);
            pay("Cash", "12.50");

            // Only what was on the disk when the request went out outlives a killed front.
            restart();
            if (keptThen) {
                ASSERT_TRUE(replaceFile(kept, *keptThen));
            } else {
                QFile::remove(kept);
            }
            openScreen();
            // The screen shows the sale, not a receipt that it holds nothing of.
            EXPECT_EQ(rows(), 2);
            EXPECT_EQ(followTheScreen(), 1);
            EXPECT_EQ(receipts(), before + 1);
            expectEachReceiptOnThePaperOnce();
            EXPECT_EQ(takings() - takenBefore, 1250);
            EXPECT_EQ(printedTotal(), "12.50");
            EXPECT_EQ(rows(), 0);
            EXPECT_FALSE(QFile::exists(kept));
            takeMessages();
        }
}

TEST_F(KeptSale, AFrontKilledBetweenTwoPressesWhileItsReceiptIsOpenFinishesItOnce) {
    ringUpTheSale();
    pay("Cash", "5.00");
    ASSERT_TRUE(deviceHasReceiptOpen());
    const int before = receipts();

    // Nothing was on its way: the file stands as the press left it.
    restart();
    openScreen();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(followTheScreen(), 1);
    EXPECT_EQ(receipts(), before + 1);
    expectEachReceiptOnThePaperOnce();
    EXPECT_EQ(takings(), 1250);
    EXPECT_FALSE(QFile::exists(kept));
    takeMessages();
}

TEST_F(KeptSale, TellsOfAReceiptThatTheDeviceHasOpenAndTheScreenDoesNotAndEndsItOnce) {
    struct Case {
        const char* receipt;
        const char* payment;
        /// Another program opens it while the screen is open, else before.
        bool whileOpen;
        const char* button;
        QString advice;
        /// What the device has recorded of the receipt in the end.
        sim::Money recorded;
    };
    const Case cases[] = {
        {"unpaid, paid off", nullptr, false, "bbtn_Pay",
         "Press Pay to pay off the 3.50 owed and close it, or Cancel sale to cancel it.", 350},
        {"unpaid, cancelled", nullptr, false, "bbtn_CancelSale",
         "Press Pay to pay off the 3.50 owed and close it, or Cancel sale to cancel it.", 0},
        {"paid in part", "0\t1.5\t", false, "bbtn_Pay",
         "Press Pay to pay off the 2.00 owed and close it; a receipt with a payment can't be cancelled.",
         350},
        {"opened while the screen was", nullptr, true, "bbtn_Pay",
         "Press Pay to pay off the 3.50 owed and close it, or Cancel sale to cancel it.", 350},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.receipt);
        ASSERT_TRUE(leaves());
        if (test.whileOpen)
            openScreen();
        // Another program's receipt, or a sale of this front whose file was lost.
        device.execute(48, "1\t" + device.parameter("OperPasw") + "\t1\t");
        device.execute(58, "1\t1\t\t0\t0.00\t");
        if (test.payment)
            device.execute(53, test.payment);
        const int document = device.execute(76).section('\t', 2, 2).toInt();
        const sim::Money taken = takings();
        const int before = receipts();
        if (test.whileOpen) {
            ringUp(cheese);
            click("bbtn_Pay");
        } else {
            openScreen();
            ringUp(cheese);
        }
        const QString paid = test.payment ? "1.50" : "0.00";
        EXPECT_EQ(
            takeMessages(),
            QStringList{QString("The device has a receipt open that this screen holds nothing of: DOC %1, "
                                "with 1 line, a total of 3.50 and %2 paid. It may be another program's, or "
                                "a sale of this front that was not kept; do not enter its sales again here. ")
                            .arg(document)
                            .arg(paid) +
                        test.advice});

        // The cashier's own sale waits on the screen, and nothing is printed onto the other receipt.
        click("btn_Subtotal");
        EXPECT_EQ(takeMessages().size(), 1);
        if (test.payment) {
            click("bbtn_CancelSale");
            EXPECT_TRUE(takeMessages().value(0).contains("so the device can't cancel it"));
        }
        answers = {false};
        click(test.button);
        EXPECT_EQ(takeMessages().size(), 1);
        EXPECT_TRUE(deviceHasReceiptOpen());
        answers = {true};
        click(test.button);
        const QString ended =
            QString(test.recorded ? "The device has closed the receipt DOC %1. Its sales are "
                                    "recorded; do not enter them again."
                                  : "The device has cancelled the receipt DOC %1. Its sales are "
                                    "not recorded.")
                .arg(document);
        EXPECT_EQ(takeMessages().last(), ended);
        EXPECT_EQ(takings() - taken, test.recorded);
        EXPECT_EQ(receipts(), before + (test.recorded ? 1 : 0));
        EXPECT_EQ(rows(), 1);

        click("bbtn_Pay");
        EXPECT_EQ(printedTotal(), "9.00");
        EXPECT_EQ(receipts(), before + 1 + (test.recorded ? 1 : 0));
        EXPECT_EQ(rows(), 0);
        expectEachReceiptOnThePaperOnce();
    }
}

TEST_F(KeptSale, AFrontLeavesTheSaleThatAnotherRunningFrontKeeps) {
    ringUpTheSale();
    device.next(56).fail(sim::Fault::HangUpBefore);
    pay("Cash", "12.50");
    const QByteArray doubt = contentsOf(kept);
    ASSERT_TRUE(doubt.contains("\"closing\""));

    // The front that kept it runs on, and a second one opens its sales screen.
    restart();
    QLockFile other(front::Till::keptSaleLock());
    ASSERT_TRUE(other.tryLock(0));
    takeMessages();
    openScreen();
    const QString why =
        QString("Another copy of this program is running (process %1 on %2) and keeps its sales in "
                "%3; only it settles the sale kept there. This one leaves that sale alone, and sells "
                "nothing until the other has ended.")
            .arg(QCoreApplication::applicationPid())
            .arg(QSysInfo::machineHostName(), kept);
    EXPECT_EQ(takeMessages(), QStringList{why});
    EXPECT_EQ(rows(), 0);
    ringUp(tea);
    sent();
    click("bbtn_Pay");
    EXPECT_EQ(takeMessages(), QStringList{why});
    EXPECT_EQ(sent(), QStringList());
    answers = {true};
    ASSERT_TRUE(leaves());
    EXPECT_EQ(contentsOf(kept), doubt);

    // Once that front has ended, this one takes the sale up.
    other.unlock();
    openScreen();
    EXPECT_EQ(rows(), 2);
    followTheScreen();
    EXPECT_EQ(receipts(), 1);
    EXPECT_FALSE(QFile::exists(kept));
}

TEST_F(KeptSale, SetsAsideAFileThatIsNoSaleAndSaysWhatItHeld) {
    ringUpTheSale();
    device.next(56).fail(sim::Fault::HangUpBefore);
    pay("Cash", "12.50");
    const QByteArray whole = contentsOf(kept);
    // The device has lost the receipt, so that only the file speaks of it.
    device.state()->receipt.reset();
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    struct Case {
        const char* file;
        QByteArray contents;
        qint64 size;
        QString told;
    };
    const Case cases[] = {
        {"random bytes", noise, noise.size(), "it is cut short or damaged"},
        {"cut short", whole.left(200), 200, "it is cut short or damaged"},
        {"far too large", whole, 100 * 1024 * 1024,
         "at 104857600 bytes it is far larger than any sale, so it was not read"},
    };
    int asideBefore = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        restart();
        ASSERT_TRUE(replaceFile(kept, test.contents));
        if (test.size > test.contents.size()) {
            ASSERT_TRUE(QFile(kept).resize(test.size));
        }
        takeMessages();
        openScreen();
        const QStringList aside = setAside();
        ASSERT_EQ(aside.size(), asideBefore + 1);
        const QString where = QFileInfo(kept).dir().filePath(aside.last());
        const QStringList said = takeMessages();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(
            QString("The sale kept in %1 could not be taken up: %2. The file is set aside as %3.")
                .arg(kept, test.told, where)))
            << said[0];
        EXPECT_TRUE(errorLog().contains(said[0]));
        EXPECT_EQ(QFileInfo(where).size(), test.size);
        EXPECT_FALSE(QFile::exists(kept));
        EXPECT_EQ(rows(), 0);
        ++asideBefore;
    }
    // What could still be read of the cut file.
    EXPECT_TRUE(boxes[boxes.size() - 2].text.contains("It names the receipt DOC"))
        << boxes[boxes.size() - 2].text;
    EXPECT_TRUE(boxes[boxes.size() - 3].text.contains("Nothing of the sale could be read in it."));
    // The next sale is kept anew, beside what was set aside.
    ringUp(tea);
    followTheScreen();
    EXPECT_EQ(setAside().size(), 3);
}

TEST_F(KeptSale, SaysWhenTheFileOfASettledSaleCantBeRemoved) {
    ringUpTheSale();
    // Where a file can't be removed even by its owner: a folder with something in it.
    device.next(56).answer([this](const sim::Request&, sim::DeviceState&) {
        QFile::remove(kept);
        QDir().mkpath(kept + "/in the way");
        return std::optional<QString>();
    });
    pay("Cash", "12.50");
    EXPECT_EQ(receipts(), 1);
    const QStringList said = takeMessages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(
        said[0].startsWith(QString("The sale is settled, but its file %1 could not be removed").arg(kept)))
        << said[0];
    EXPECT_TRUE(errorLog().contains(said[0]));
}

} // namespace
} // namespace vexo::test
