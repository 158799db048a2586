#include "tests/front/settings/settings_rig.h"

namespace vexo::test {
namespace {

class HeaderFooterPage : public testing::Test, public SettingsRig {};

TEST_F(HeaderFooterPage, TheHeaderGoesLineByLineAndIsStoredOnlyAfterAYes) {
    open("Header and footer");
    EXPECT_EQ(cell("dbgHeader", 1, 1), "Strada Morii 1, Braşov");
    EXPECT_EQ(text("lbCntHeaderChanges"), "15");
    editCell("dbgHeader", 0, 1, "");
    editCell("dbgHeader", 9, 1, QString(70, 'x'));

    send("bbtnSetHeader");
    EXPECT_EQ(takeMessages(), QStringList{"Changing the header is disabled after 15 changes.\r\n"
                                          "Row 10 has 70 characters: only the first 64 are sent.\r\n"
                                          "Row 10 is longer than the paper, which has 42 columns.\r\n"
                                          "Are you sure?"});
    EXPECT_TRUE(device.commands().isEmpty());

    answers = {true, true};
    device.next(43).after(3).refuse(refusal);
    send("bbtnSetHeader");
    EXPECT_EQ(device.texts(43).size(), 4);
    EXPECT_TRUE(wasTold("Are you sure?"));

    send("bbtnSetHeader");
    EXPECT_EQ(device.texts(43).value(0), "W\t1\t \t");
    EXPECT_EQ(device.texts(43).mid(9), (QStringList{"W\t10\t" + QString(64, 'x') + '\t', "W\t"}));
    EXPECT_EQ(device.parameter("Header", 1), "Strada Morii 1, Braşov");
    EXPECT_EQ(takeMessages().mid(1), saved);
    EXPECT_EQ(text("lbCntHeaderChanges"), "14");
}

TEST_F(HeaderFooterPage, TheQuestionNamesTheLinesThatAreCutOrWiderThanThePaper) {
    device.setParameter("PrintColumns", "48");
    open("Header and footer");
    const struct {
        int length;
        QString said;
    } cases[] = {
        {48, ""},
        {49, "Row 1 is longer than the paper, which has 48 columns.\r\n"},
        {65, "Row 1 has 65 characters: only the first 64 are sent.\r\n"
             "Row 1 is longer than the paper, which has 48 columns.\r\n"},
    };
    for (const auto& test : cases) {
        editCell("dbgHeader", 0, 1, QString(test.length, 'x'));
        send("bbtnSetHeader");
        EXPECT_EQ(takeMessages(), QStringList{"Changing the header is disabled after 15 changes.\r\n" +
                                              test.said + "Are you sure?"})
            << test.length;
    }
}

TEST_F(HeaderFooterPage, AHeaderThatWasReadInPartIsNotSentButTheFooterIs) {
    refuse("Header", 5);
    open("Header and footer");
    const QString failure = statusText();
    EXPECT_EQ(cell("dbgFooter", 0, 1), "Vă mulţumim!");

    answers = {true};
    send("bbtnSetHeader");
    EXPECT_TRUE(wasTold(failure));
    EXPECT_TRUE(device.commands().isEmpty());

    send("bbtnSetFooter");
    EXPECT_EQ(writes().size(), 10);
    EXPECT_EQ(writes().mid(0, 2), (QStringList{"Footer[0]=Vă mulţumim!", "Footer[1]= "}));
    EXPECT_EQ(takeMessages(), saved);
}

TEST_F(HeaderFooterPage, FooterLinesThatWereNeitherReadNorEditedStayOnTheDevice) {
    refuse("Footer", 1);
    open("Header and footer");
    editCell("dbgFooter", 4, 1, "");
    editCell("dbgFooter", 7, 1, "Revino");
    send("bbtnSetFooter");
    EXPECT_EQ(writes(), (QStringList{"Footer[0]=Vă mulţumim!", "Footer[7]=Revino"}));
}

TEST_F(HeaderFooterPage, AnUneditedHeaderLineArrivesAsItWasReadOrNothingIsSent) {
    device.setParameter("Header", "Magazin [nr1] [LF]", 2);
    device.setParameter("Header", "Bloc 4\\Nord", 3);
    open("Header and footer");
    answers = {true};
    send("bbtnSetHeader");
    EXPECT_TRUE(wasTold("Row 4 "));
    EXPECT_TRUE(device.commands().isEmpty());

    editCell("dbgHeader", 3, 1, "Bloc 4 Nord");
    send("bbtnSetHeader");
    EXPECT_EQ(device.texts(43).value(2), "W\t3\tMagazin [nr1] [LF]\t");
}

TEST_F(HeaderFooterPage, ALineThatWouldExpandToATabStopsTheSaveBeforeItsFirstCommand) {
    open("Header and footer");
    editCell("dbgHeader", 8, 1, "C:\\temp");
    editCell("dbgFooter", 8, 1, "a[TAB]b");
    answers = {true};
    for (const char* button : {"bbtnSetHeader", "bbtnSetFooter"}) {
        send(button);
        EXPECT_TRUE(wasTold("can't contain a tab"));
        EXPECT_TRUE(device.commands().isEmpty());
    }
}

} // namespace
} // namespace vexo::test
