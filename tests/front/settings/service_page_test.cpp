#include "tests/front/settings/settings_rig.h"

#include <QDateTimeEdit>

namespace vexo::test {
namespace {

class ServicePage : public testing::Test, public SettingsRig {};

TEST_F(ServicePage, SavesTheDayAndTenLinesWithBlanksForTheMissingOnes) {
    device.setParameter("ServMessage", "vechi", 5);
    open("Service settings");
    EXPECT_EQ(text("dtpService"), "15.06.2030");
    EXPECT_EQ(text("memoServiceMsg"), "\n\n\n\n\nvechi\n\n\n\n");
    find<QDateTimeEdit>("dtpService").setDate({2025, 12, 31});
    type("memoServiceMsg", "Revizie\n\n0700");
    send("bbtnSaveService");
    EXPECT_EQ(writes().mid(0, 4), (QStringList{"ServiceDate=31-12-25 23:59:59", "ServMessage[0]=Revizie",
                                               "ServMessage[1]= ", "ServMessage[2]=0700"}));
    EXPECT_EQ(writes().mid(4).filter("= ").size(), 7);
    EXPECT_EQ(takeMessages(), saved);
}

TEST_F(ServicePage, NeitherTodayNorBlanksReplaceWhatCouldNotBeRead) {
    open("Service settings");
    device.setParameter("ServiceDate", "never");
    refuse("ServMessage", 1);
    open("Service settings");
    EXPECT_NE(text("dtpService"), "15.06.2030");
    type("memoServiceMsg", "\n\nRevizie");
    send("bbtnSaveService");
    EXPECT_EQ(writes(), (QStringList{"ServMessage[0]= ", "ServMessage[2]=Revizie"}));
}

TEST_F(ServicePage, AnUneditedLineIsNeverChangedOnItsWayBack) {
    device.setParameter("ServMessage", "Tel [fix] 021", 0);
    device.setParameter("ServMessage", "Bloc 4\\Nord", 1);
    open("Service settings");
    send("bbtnSaveService");
    EXPECT_EQ(writes().mid(1, 2), (QStringList{"ServMessage[0]=Tel [fix] 021", "ServMessage[2]= "}));
}

TEST_F(ServicePage, ModesSwitchAtOnceAndResetsOnlyAfterAYes) {
    struct Case {
        QString button;
        sim::Request request;
    };
    open("Service settings");
    for (const Case& operation : {Case{"bbtnTestMode", {149, "3\t"}},
                                  {"bbtnNormalMode", {149, "0\t"}},
                                  {"bbtnTestReceipts", {149, "2\t"}},
                                  {"bbtnCloseEJ", {253, "2\t"}},
                                  {"bbtnFactoryReset", {253, "3\t"}}}) {
        send(operation.button);
        if (operation.request.command == 253) {
            EXPECT_TRUE(device.commands().isEmpty());
            answers = {true};
            send(operation.button);
        }
        EXPECT_EQ(device.requests(), QList{operation.request});
        EXPECT_TRUE(takeMessages().endsWith("Operation successfull!"));
    }
}

} // namespace
} // namespace vexo::test
