#include "front/pages/reports/rtf.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/front/reports/reports_rig.h"

#include <QTabWidget>

namespace vexo::test {
namespace {

struct FiscalMemoryRig : ReportsRig {
    explicit FiscalMemoryRig(const QString& model = "NS-22") : ReportsRig(model) {
        goTo("FM reports");
        pick("dtpFromFMdate", "dtpFromFMdate", "2024-03-05 09:30:00");
        pick("dtpToFMdate", "dtpToFMdate", "2024-03-06 18:05:00");
    }

    void showSheet(const QString& name) { find<QTabWidget>("pcFMreports").setCurrentWidget(&find(name)); }
    QStringList linesSent() const { return device.state()->fiscalMemoryReader.lines; }

    const QString mfFile = folder + "/4000000001.mf";
};

class FiscalMemoryPage : public testing::TestWithParam<const char*>, public FiscalMemoryRig {
protected:
    FiscalMemoryPage() : FiscalMemoryRig(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(BothForms, FiscalMemoryPage, testing::Values("NS-22", "NS-23"));

TEST_P(FiscalMemoryPage, PrintsReadsAndSavesByDateAndByNumber) {
    EXPECT_FALSE(isEnabled("bbtnSaveFMdateRep_MF"));
    click("bbtnFMrepDate");
    click("bbtnShowFMdateRep");
    EXPECT_EQ(device.texts(94).first(3),
              (QStringList{"0\t05-03-24\t06-03-24\t", "10\t05-03-24\t06-03-24\t", "3\t\t\t"}));
    EXPECT_EQ(text("redFMdateRep"), linesSent().join('\n'));
    EXPECT_EQ(statusText(), "");
    saveWith("bbtnSaveFMdateRep_RTF");
    const QString rtfFile = folder + "/4000000001_fromDT_050324_0930_toDT_060324_1805.rtf";
    EXPECT_EQ(contentsOf(rtfFile), front::toRtf(linesSent()));
    EXPECT_EQ(takeMessages(), QStringList{"Successfull export to file:  " + rtfFile});

    showSheet("tsByNum");
    EXPECT_FALSE(isEnabled("bbtnSaveFMnumRep_RTF"));
    choose("cbxFMnumType", "Detailed report");
    type("ledToFmNumber", "2");
    click("bbtnFMbyNumber");
    click("bbtnFMnumRep");
    EXPECT_EQ(device.texts(95).first(2), (QStringList{"1\t1\t2\t", "11\t1\t2\t"}));
    EXPECT_EQ(statusText(), "");
    type("ledToFmNumber", "5");
    saveWith("bbtnSaveFMnumRep_RTF");
    EXPECT_EQ(contentsOf(folder + "/4000000001_fromNo_1_toNo_2.rtf"), front::toRtf(linesSent()));
    EXPECT_EQ(choosers.last().folder, folder);

    showSheet("tsByDate");
    saveWith("bbtnSaveFMdateRep_MF");
    EXPECT_EQ(contentsOf(mfFile), encodeText(joinLines(linesSent())));
}

TEST(FiscalMemoryFiles, AReportIsKeptExactlyUntilAnotherOpensOrTheConnectionEnds) {
    FiscalMemoryRig front;
    front.device.next(94).after(1).answer("0\t<b>Ţ\u00A0</b>\t");
    front.device.next(94).after(2).refuse(-100003);
    front.click("bbtnShowFMdateRep");
    front.device.next(94).refuse(-100110);
    front.click("bbtnShowFMdateRep");
    EXPECT_EQ(front.statusText(), front.messageOf(-100110));
    front.saveWith("bbtnSaveFMdateRep_MF");
    EXPECT_EQ(contentsOf(front.mfFile), "<b>\xDE\xA0</b>\r\n");

    front.logOut();
    front.logIn();
    EXPECT_FALSE(front.isEnabled("bbtnSaveFMdateRep_MF"));
    EXPECT_EQ(front.text("redFMdateRep"), "");
}

TEST(FiscalMemoryFiles, AReportCutShortByALostLinkIsShownButNotOfferedForSaving) {
    FiscalMemoryRig front;
    front.click("bbtnShowFMdateRep");
    ASSERT_TRUE(front.isEnabled("bbtnSaveFMdateRep_MF"));

    front.device.next(94).after(2).fail(sim::Fault::HangUpBefore);
    front.click("bbtnShowFMdateRep");
    EXPECT_EQ(front.text("redFMdateRep"), front.linesSent().first(1).join('\n'));
    EXPECT_FALSE(front.statusText().isEmpty());
    EXPECT_FALSE(front.isEnabled("bbtnSaveFMdateRep_MF"));
    EXPECT_FALSE(front.isEnabled("bbtnSaveFMdateRep_RTF"));

    front.logOut();
    front.logIn();
    front.goTo("FM reports");
    front.click("bbtnShowFMdateRep");
    front.saveWith("bbtnSaveFMdateRep_MF");
    EXPECT_EQ(contentsOf(front.mfFile), encodeText(joinLines(front.linesSent())));
}

TEST(FiscalMemoryFiles, NothingIsSavedWithoutAFolderOrASoundNumber) {
    FiscalMemoryRig front;
    front.click("bbtnShowFMdateRep");
    front.click("bbtnSaveFMdateRep_MF");
    EXPECT_TRUE(front.boxes.isEmpty());

    for (const char* answer : {"-112000\t", "0\t\t", "0\t../x\t", "0\ta\\b\t"}) {
        front.device.next(255).containing("FMnumber").answer(answer);
        front.saveWith("bbtnSaveFMdateRep_MF");
        EXPECT_TRUE(front.takeMessages().join('|').startsWith("Nothing was saved.")) << answer;
    }
    front.paths = {homePath("missing")};
    front.click("bbtnSaveFMdateRep_MF");
    const QStringList messages = front.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].startsWith("Successfull"));
    EXPECT_EQ(front.savedFiles(), QStringList{});
    EXPECT_FALSE(readFile(homePath("x.mf")));
}

} // namespace
} // namespace vexo::test
