#include "tests/front/settings/settings_rig.h"

namespace vexo::test {
namespace {

class OperatorsPage : public testing::Test, public SettingsRig {
protected:
    void SetUp() override { open("Operators"); }
};

TEST_F(OperatorsPage, OperatorThirtyHasIndexTwentyNine) {
    const QString longName = "Un nume mai lung decât încape";
    device.setParameter("OperName", longName, 29);
    choose("cbxOperID", "30");
    click("bbtnReadOper");
    EXPECT_EQ(reads(), (QStringList{"OperName[29]", "OperPasw[29]"}));
    type("ledNewPass", "4321");
    send("bbtnSaveOper");
    EXPECT_EQ(writes(), QStringList{"OperName[29]=" + longName});
    EXPECT_EQ(device.texts(101), QStringList{"30\t7362\t4321\t"});
    EXPECT_EQ(takeMessages(), saved);

    // The new password is the old one now, so saving again changes nothing but the name.
    EXPECT_EQ(text("ledOldPass"), "4321");
    type("ledOperName", "Ana");
    send("bbtnSaveOper");
    EXPECT_EQ(writes(), QStringList{"OperName[29]=Ana"});
    EXPECT_EQ(device.texts(101), QStringList{"30\t4321\t4321\t"});
    EXPECT_EQ(takeMessages(), saved);
    EXPECT_EQ(device.parameter("OperPasw", 29), "4321");
}

TEST_F(OperatorsPage, WithoutAReadOnlyWhatWasEnteredIsSent) {
    send("bbtnSaveOper");
    EXPECT_TRUE(wasTold("nothing to save"));

    type("ledOldPass", "7362");
    type("ledNewPass", "1");
    send("bbtnSaveOper");
    EXPECT_EQ(device.commands(), QList{101});

    click("bbtnReadOper");
    choose("cbxOperID", "2");
    refuse("OperName", 1);
    click("bbtnReadOper");
    EXPECT_EQ(text("ledOldPass"), "");
    type("ledOperName", "Ana");
    send("bbtnSaveOper");
    EXPECT_EQ(device.requests(), (QList<sim::Request>{{255, "OperName\t1\tAna\t"}}));
}

TEST_F(OperatorsPage, AnotherOperatorGetsWhatWasTypedButNotWhatWasRead) {
    click("bbtnReadOper");
    choose("cbxOperID", "2");
    EXPECT_EQ(text("ledOperName") + text("ledOldPass") + text("ledNewPass"), "");
    send("bbtnSaveOper");
    EXPECT_TRUE(wasTold("nothing to save"));

    click("bbtnReadOper");
    type("ledOperName", "Ana");
    choose("cbxOperID", "3");
    send("bbtnSaveOper");
    EXPECT_EQ(device.requests(), (QList<sim::Request>{{255, "OperName\t2\tAna\t"}}));
}

TEST_F(OperatorsPage, APasswordThatWouldArriveChangedStopsTheSaveBeforeTheName) {
    click("bbtnReadOper");
    type("ledNewPass", "1\\n2");
    send("bbtnSaveOper");
    EXPECT_TRUE(wasTold("A password can't"));
    EXPECT_TRUE(device.commands().isEmpty());
}

} // namespace
} // namespace vexo::test
