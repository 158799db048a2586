#include "common/error_codes.h"
#include "front/pages/reports/rtf.h"
#include "tests/front/reports/reports_rig.h"

#include <QProgressBar>

namespace vexo::test {
namespace {

struct JournalRig : ReportsRig {
    explicit JournalRig(const QString& model = "NS-22") : ReportsRig(model) { goTo("JE reading"); }

    void chooseByNumber(const QString& type) {
        choose("cbxKLdocType", type);
        tick("chbKLrangeBynum");
    }
    QStringList zReport(int number) const { return device.state()->journal.zReport(number)->lines; }
    QStringList documents(int first, int last) const {
        QStringList lines;
        for (int number = first; number <= last; ++number)
            lines += device.state()->journal.document(number)->lines;
        return lines;
    }
    /// Exactly one box was shown since the last look, and its text begins with this.
    testing::AssertionResult wasToldFirst(const QString& text) {
        const QStringList messages = takeMessages();
        if (messages.size() == 1 && messages[0].startsWith(text))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << messages.join(" | ").toStdString();
    }
};

class JournalPage : public testing::TestWithParam<const char*>, public JournalRig {
protected:
    JournalPage() : JournalRig(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(BothForms, JournalPage, testing::Values("NS-22", "NS-23", "NS-64"));

TEST_P(JournalPage, ReadsPrintsAndSavesZReports) {
    EXPECT_EQ(text("edFromZrep") + '-' + text("edToZrep"), "1-2");
    EXPECT_FALSE(isEnabled("btn_SaveKL_JE"));
    chooseByNumber("Z reports");
    click("bbtnGetKLEN");
    const QStringList lines = zReport(1) + zReport(2);
    EXPECT_EQ(text("redEJ"), lines.join('\n'));
    EXPECT_EQ(statusText(), "Received documents count: 2");

    type("edFromZrep", "2");
    click("bbtn_PrintDoc");
    EXPECT_EQ(statusText(), "Printed documents count: 1");
    EXPECT_TRUE(device.paper().contains("COPIE JURNAL"));

    // The file is named after what was read, although the range has changed since.
    saveWith("btn_SaveKL_JE");
    const QString range = isCurrencyForm() ? "_fromNo_1_toNo_1" : "_fromZNo_1_toZNo_2";
    EXPECT_EQ(contentsOf(folder + "/4000000001_DailyZReports" + range + ".rtf"), front::toRtf(lines));

    choose("cbxKLdocType", "JE files");
    click("bbtnGetKLEN");
    saveWith("btn_SaveKL_JE");
    const QString files = isCurrencyForm() ? "_fromNo_1_toNo_1" : "_fromZNo_2_toZNo_2";
    EXPECT_EQ(contentsOf(folder + "/4000000001_JEFile" + files + ".je"),
              front::toRtf(text("redEJ").split('\n')));
}

TEST_P(JournalPage, ReadsTheTypeThatTheListShowsAlsoAfterConnectingAnew) {
    chooseByNumber("Z reports");
    logOut();
    logIn();
    goTo("JE reading");
    click("bbtnGetKLEN");
    EXPECT_EQ(text("redEJ"), (zReport(1) + zReport(2)).join('\n'));
}

TEST(JournalRanges, EachTypeEnablesItsOwnInputs) {
    JournalRig front;
    const auto enabled = [&front] {
        QString letters;
        for (const auto& [control, letter] :
             {std::pair{"dtpKLtoTime", 'd'}, {"edKLfromNo", 'n'}, {"lbToZrep", 'z'}})
            if (front.isEnabled(control))
                letters += letter;
        return letters;
    };
    EXPECT_EQ(enabled(), "d");
    front.chooseByNumber("All documents");
    EXPECT_EQ(enabled(), "n");
    front.choose("cbxKLdocType", "LOG file(s)");
    EXPECT_EQ(enabled(), "z");
    front.choose("cbxKLdocType", "Fiscal receipts");
    EXPECT_EQ(enabled(), "nz");

    front.click("bbtnGetKLEN");
    EXPECT_TRUE(front.text("redEJ").contains("Pâine 5") && front.text("redEJ").contains("Pâine 6"));
    front.saveWith("btn_SaveKL_JE");
    EXPECT_EQ(front.savedFiles(), QStringList{"4000000001_FiscalReceipts_fromNo_1_toNo_1.rtf"});
}

TEST(JournalRanges, APeriodMayBeOneMomentButNotRunBackwards) {
    JournalRig front;
    front.pick("dtpKLstartDate", "dtpKLstartTime", "2024-03-06 20:00:00");
    front.pick("dtpKLtoDate", "dtpKLtoTime", "2024-03-06 19:59:59");
    front.click("bbtnGetKLEN");
    front.click("bbtn_PrintDoc");
    EXPECT_EQ(front.takeMessages(), QStringList(2, "Please set the correct datetime period!"));
    EXPECT_TRUE(front.device.texts(124).isEmpty());

    front.pick("dtpKLtoDate", "dtpKLtoTime", "2024-03-06 20:00:00");
    front.click("bbtnGetKLEN");
    EXPECT_EQ(front.device.texts(124), QStringList{"06-03-24 20:00:00\t06-03-24 20:00:00\t0\t"});
    EXPECT_EQ(front.statusText(), "Received documents count: 2");
    front.saveWith("btn_SaveKL_JE");
    EXPECT_EQ(front.savedFiles(), QStringList{"4000000001_All_fromDT_060324_200000_toDT_060324_200000.rtf"});
}

TEST(JournalRanges, FilesNameTheTypeAndTheRangeToTheSecond) {
    JournalRig front;
    front.pick("dtpKLstartDate", "dtpKLstartTime", "2024-03-05 19:59:30");
    front.pick("dtpKLtoDate", "dtpKLtoTime", "2024-03-06 20:00:15");
    for (const bool byNumber : {false, true}) {
        front.tick("chbKLrangeBynum", byNumber);
        for (const char* type : {"All documents", "Fiscal receipts"}) {
            front.choose("cbxKLdocType", type);
            front.click("bbtnGetKLEN");
            front.saveWith("btn_SaveKL_JE");
        }
    }
    EXPECT_EQ(front.savedFiles(),
              (QStringList{"4000000001_All_fromDT_050324_195930_toDT_060324_200015.rtf",
                           "4000000001_All_fromNo_1_toNo_1.rtf",
                           "4000000001_FiscalReceipts_fromDT_050324_195930_toDT_060324_200015.rtf",
                           "4000000001_FiscalReceipts_fromNo_1_toNo_1.rtf"}));
}

TEST(JournalRanges, AnEmptyNumberIsComplainedOfAndReadsNothing) {
    JournalRig front;
    front.chooseByNumber("Z reports");
    front.type("edFromZrep", "");
    front.click("bbtnGetKLEN");
    EXPECT_EQ(front.takeMessages(), QStringList{"You can enter positive integer numbers only"});
    EXPECT_TRUE(front.device.texts(125).isEmpty());
}

TEST(JournalReading, MovesTheGaugeAndEndsOnStop) {
    JournalRig front;
    front.chooseByNumber("All documents");
    front.type("edKLtoNo", "4");
    sim::Hold secondDocument = front.device.next(125).containing("0\t2\t").hold();
    front.when([&] { return secondDocument.reached() && front.find<QProgressBar>("gauEJ").value() == 50; },
               [&] {
                   EXPECT_TRUE(front.isVisible("gauEJ"));
                   EXPECT_FALSE(front.isEnabled("bbtn_PrintDoc"));
                   front.click("bbtnStopKLdate");
                   EXPECT_FALSE(front.isEnabled("bbtnStopKLdate"));
                   secondDocument.release();
               });
    front.click("bbtnGetKLEN");
    EXPECT_TRUE(front.wasToldFirst(front.messageOf(err::cancelledByUser)));
    EXPECT_FALSE(front.text("redEJ").contains("Pâine 6"));
    EXPECT_FALSE(front.isVisible("gauEJ"));
    EXPECT_TRUE(front.isEnabled("btn_SaveKL_JE"));

    front.click("bbtnGetKLEN");
    EXPECT_EQ(front.statusText(), "Received documents count: 4");
}

TEST(JournalReading, AFileCutShortByStopDoesNotPassForWhole) {
    JournalRig front;
    front.chooseByNumber("JE files");
    sim::Hold line = front.device.next(125).after(3).hold();
    front.when([&] { return line.reached(); },
               [&] {
                   front.click("bbtnStopKLdate");
                   line.release();
               });
    front.click("bbtnGetKLEN");
    EXPECT_TRUE(front.wasToldFirst(front.messageOf(err::cancelledByUser)));
    EXPECT_FALSE(front.text("redEJ").contains("RAPORT Z"));
}

TEST(JournalReading, ARunThatStoppedSaysHowFarItGotAndIsNotSavedAsWhole) {
    struct Case {
        const char* what;
        std::function<void(JournalRig&, std::optional<sim::Hold>&)> stop;
        const char* button = "bbtnGetKLEN";
        QString nameEnding;
        QString range = "1 to 80";
    };
    const auto loseLinkAt = [](const char* request) {
        return [request](JournalRig& front, std::optional<sim::Hold>& /*hold*/) {
            front.device.next(125).containing(request).fail(sim::Fault::HangUpBefore);
        };
    };
    const Case cases[] = {
        {.what = "by number", .stop = loseLinkAt("0\t3\t0\t"), .nameEnding = "_All_fromNo_1_toNo_80"},
        {.what = "by date",
         .stop = loseLinkAt("0\t3\t0\t"),
         .nameEnding = "_All_fromDT_050324_000000_toDT_070324_000000",
         .range = "05-03-24 00:00:00 to 07-03-24 00:00:00"},
        {.what = "by Stop",
         .stop =
             [](JournalRig& front, std::optional<sim::Hold>& hold) {
                 // The request that finds the end of the second document.
                 const auto lines = front.documents(1, 2).size();
                 hold.emplace(front.device.next(125).after(int(lines) + 3).hold());
                 front.when([&hold] { return hold->reached(); },
                            [&front, &hold] {
                                front.click("bbtnStopKLdate");
                                hold->release();
                            });
             },
         .nameEnding = "_All_fromNo_1_toNo_80"},
        {.what = "print", .stop = loseLinkAt("3\t3\t0\t"), .button = "bbtn_PrintDoc"},
    };
    for (const Case& test : cases) {
        JournalRig front;
        if (test.range.contains('-')) {
            front.pick("dtpKLstartDate", "dtpKLstartTime", "2024-03-05 00:00:00");
            front.pick("dtpKLtoDate", "dtpKLtoTime", "2024-03-07 00:00:00");
        } else {
            front.chooseByNumber("All documents");
            front.type("edKLtoNo", "80");
        }
        std::optional<sim::Hold> hold;
        test.stop(front, hold);
        front.click(test.button);
        const bool prints = test.nameEnding.isEmpty();
        const QString remark =
            prints ? "Incomplete print of 1 to 80: only the first 2 document(s) were printed."
                   : "Incomplete read of " + test.range + ": only the first 2 document(s) were read whole.";
        const QStringList messages = front.takeMessages();
        EXPECT_EQ(messages.size(), 1) << test.what;
        EXPECT_TRUE(messages.value(0).endsWith("\r\n" + remark)) << test.what << ": " << messages.value(0);
        if (prints)
            continue;
        front.saveWith("btn_SaveKL_JE");
        const QString file = front.folder + "/4000000001" + test.nameEnding + "_incomplete_first_2.rtf";
        EXPECT_EQ(contentsOf(file), front::toRtf(QStringList{remark} + front.documents(1, 2))) << test.what;
        EXPECT_EQ(front.takeMessages(),
                  QStringList{"Successfull export to file:  " + file + "\r\n" + remark});
    }
}

TEST(JournalReading, ReadsWithoutTheEventsOfEachFrameAndThenPutsTheSwitchesBack) {
    JournalRig front;
    client::TCFD_VEXO& engine = front.dataM.link.CSFP_ROU;
    engine.set_CommunicationEvents(true, true, true, false, true, false);
    int frames = 0;
    engine.OnSendCommand = [&frames](auto&&...) { ++frames; };
    QList<int> framesAtLines;
    QObject::connect(&front.dataM.link, &front::DeviceLink::journalLine, &front.dataM.link,
                     [&] { framesAtLines.append(frames); });
    front.chooseByNumber("Z reports");
    front.click("bbtnGetKLEN");
    ASSERT_GT(framesAtLines.size(), 10);
    EXPECT_EQ(framesAtLines.first(), framesAtLines.last());
    EXPECT_TRUE(engine.active_OnSendCommand() && engine.active_OnWait() && engine.active_OnReceiveAnswer());
    EXPECT_FALSE(engine.active_OnStatusChange());

    frames = 0;
    front.click("bbtn_PrintDoc");
    EXPECT_GT(frames, 0);
}

TEST(JournalReading, FailsWithAMessageWhenTheEngineDies) {
    JournalRig front;
    front.chooseByNumber("Z reports");
    const sim::Hold line = front.device.next(125).after(3).hold();
    front.when([&] { return line.reached(); }, [&] { front.bus.killEngine(); });
    front.click("bbtnGetKLEN");
    EXPECT_EQ(front.takeMessages().size(), 1);
    EXPECT_FALSE(front.isVisible("gauEJ"));
    EXPECT_TRUE(front.isEnabled("bbtnGetKLEN"));
}

} // namespace
} // namespace vexo::test
