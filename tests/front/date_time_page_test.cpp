#include "front/pages/service_password_group.h"
#include "tests/front/front_rig.h"

#include <QDateTimeEdit>

namespace vexo::test {
namespace {

const QStringList saved{"The data was saved in the device."};

class DateTimePage : public testing::TestWithParam<const char*>, public LoggedInFront {
protected:
    DateTimePage() : LoggedInFront(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(BothForms, DateTimePage, testing::Values("NS-22", "NS-23"));

TEST_P(DateTimePage, ReadsAndSetsTheDevicesClock) {
    device.next(62).answer("0\t05-03-24 14:07:09 DST\t");
    click("bbtnGetDateECR");
    EXPECT_EQ(text("dtpDate"), "05.03.2024");
    EXPECT_EQ(text("dtpTime"), "14:07:09");

    find<QDateTimeEdit>("dtpTime").setTime({3, 30, 0});
    click("bbtnSetDateECR");
    EXPECT_EQ(device.texts(61), QStringList{"05-03-24 03:30:00\t"});
    EXPECT_EQ(takeMessages(), saved);

    device.clearRecords();
    click("bbtnGetDatePC");
    EXPECT_NE(text("dtpDate"), "05.03.2024");
    EXPECT_TRUE(device.commands().isEmpty());
}

TEST(DateTimeFailures, ARefusalIsShownAndAnUnreadableClockIsLogged) {
    LoggedInFront front;
    front.device.next(61).refuse(-112001);
    front.click("bbtnSetDateECR");
    EXPECT_FALSE(front.statusText().isEmpty());
    EXPECT_TRUE(front.boxes.isEmpty());

    front.device.clearRecords();
    front.device.next(62).refuse(-112001);
    front.click("bbtnGetDateECR");
    EXPECT_EQ(front.device.texts(255).size(), 5);
    EXPECT_FALSE(front.statusText().isEmpty());

    const QString shown = front.text("dtpDate");
    front.device.clearRecords();
    front.device.next(62).answer("0\t05-03-24 noon\t");
    front.click("bbtnGetDateECR");
    EXPECT_EQ(front.text("dtpDate"), shown);
    EXPECT_EQ(front.device.commands(), QList{62});
    EXPECT_TRUE(front.errorLog().contains(":Exception in method \"readDateTime\":"));
    EXPECT_TRUE(front.isEnabled("bbtnGetDateECR"));
}

TEST(DateTimeFailures, AMomentThatWasNeitherReadNorEnteredIsNotSet) {
    LoggedInFront front;
    front.logOut();
    front.device.next(62).refuse(-112001);
    front.logIn();
    front.click("bbtnSetDateECR");
    EXPECT_TRUE(front.takeMessages().value(0).startsWith("Nothing was sent"));
    EXPECT_FALSE(front.statusText().isEmpty());
    EXPECT_TRUE(front.device.commands().isEmpty());

    front.press("dtpTime", front.text("dtpTime").startsWith("00") ? Qt::Key_Up : Qt::Key_Down);
    front.click("bbtnSetDateECR");
    EXPECT_EQ(front.device.commands(), QList{61});
}

TEST(DeviceProfile, ShowsItsDatesAndTheExpiryOnlyForAnActivatedResetFile) {
    LoggedInFront front;
    const auto read = [&front](const QString& resetFile, const QString& type) {
        front.device.setParameter("isMresetFileActivated", resetFile);
        front.device.setParameter("ProfileType", type);
        front.click("mmRefresh");
        return front.isVisible("lbProfileExp");
    };
    front.device.setParameter("Profile_startDate", "15-01-23");
    front.device.setParameter("Profile_endDate", "00-00-00");
    EXPECT_FALSE(read("0", "0"));
    EXPECT_FALSE(read("1", "1"));
    EXPECT_TRUE(read("1", "0"));
    EXPECT_EQ(front.text("lbProfileType"), "Type:  0");
    EXPECT_EQ(front.text("lbProfileActive"), "Activated on:  15.01.2023");
    EXPECT_EQ(front.text("lbProfileExp"), "Expires on:  -.-.-");

    front.device.next(255).containing("Profile_startDate").refuse(-112001);
    EXPECT_TRUE(read("0", "1"));
    EXPECT_EQ(front.text("lbProfileType"), "Type:  1");
}

TEST(ServicePassword, IsActivatedAndChangedButNeverSentAltered) {
    LoggedInFront front;
    front::ServicePasswordGroup group(front.dataM);
    group.show();
    ASSERT_TRUE(eventually([&group] { return group.isActiveWindow(); }));

    front.type("ledServicePass", "00x00");
    front.click("bbtnActivatePass");
    EXPECT_EQ(front.takeMessages(), QStringList{"Operation successfull!"});

    front.type("ledOldServPass", "0000");
    front.type("ledNewServPass", "12[34]");
    front.click("bbtnSetPass");
    EXPECT_TRUE(front.takeMessages().value(0).startsWith("A password can't"));

    front.type("ledNewServPass", "1234");
    front.click("bbtnSetPass");
    EXPECT_EQ(front.takeMessages(), saved);
    EXPECT_EQ(front.device.texts(253), (QStringList{"0\t0000\t", "1\t0000\t1234\t"}));
}

} // namespace
} // namespace vexo::test
