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
    EXPECT_EQ(contentsOf(folder + "/4000000001" + range + ".rtf"), front::toRtf(lines));

    choose("cbxKLdocType", "JE files");
    click("bbtnGetKLEN");
    saveWith("btn_SaveKL_JE");
    EXPECT_EQ(contentsOf(folder + "/4000000001.je"), front::toRtf(text("redEJ").split('\n')));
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
    EXPECT_EQ(front.savedFiles(), QStringList{"4000000001_fromNo_1_toNo_1.rtf"});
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
    EXPECT_EQ(front.savedFiles(), QStringList{"4000000001_fromDT_060324_2000_toDT_060324_2000.rtf"});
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
    EXPECT_EQ(front.takeMessages(), QStringList{front.messageOf(err::cancelledByUser)});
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
    EXPECT_EQ(front.takeMessages(), QStringList{front.messageOf(err::cancelledByUser)});
    EXPECT_FALSE(front.text("redEJ").contains("RAPORT Z"));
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
