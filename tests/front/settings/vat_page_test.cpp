#include "tests/front/settings/settings_rig.h"

#include <QTest>

namespace vexo::test {
namespace {

class VatPage : public testing::Test, public SettingsRig {
protected:
    /// The list's item and the rate, each in brackets when its control is disabled.
    QString group(int number) const {
        QStringList parts;
        for (const QString& name : {QString("cbxVAT%1").arg(number), QString("edVAT_%1").arg(number)})
            parts.append(isEnabled(name) ? text(name) : '(' + text(name) + ')');
        return parts.join(' ');
    }
};

TEST_F(VatPage, ShowsEachKindOfRateAndSavesTheFirstFiveGroups) {
    device.setParameter("valVat", "10002", 2);
    device.setParameter("valVat", "none", 3);
    open("VATs");
    EXPECT_EQ(group(1), "Enabled 19.00");
    EXPECT_EQ(group(3), "Disabled (0.00)");
    EXPECT_EQ(group(4), "Disabled (0.00)");
    EXPECT_EQ(group(6), "(Enabled) (100.00)");
    EXPECT_EQ(group(7), "(Enabled) (100.00)");

    type("edVAT_1", "21");
    choose("cbxVAT2", "Disabled");
    choose("cbxVAT3", "Enabled");
    type("edVAT_3", "5.5");
    send("bbtnSetVAT");
    EXPECT_EQ(device.texts(83), QStringList{"21\t100.02\t5.5\t100.02\t11.00\t"});
    EXPECT_EQ(takeMessages(), saved);
}

TEST_F(VatPage, ALockedGroupKeepsItsOwnRate) {
    device.setParameter("valVat", "10000", 3);
    device.setParameter("valVat", "10001", 4);
    open("VATs");
    EXPECT_EQ(group(5), "(Enabled) (100.00)");
    send("bbtnSetVAT");
    EXPECT_EQ(device.texts(83), QStringList{"19.00\t9.00\t5.00\t100.00\t100.01\t"});
}

TEST_F(VatPage, AUserWhoIsNotRegisteredCanChangeNothing) {
    device.setParameter("UserIsVatRegistered", "0");
    open("VATs");
    EXPECT_EQ(reads(), QStringList{"UserIsVatRegistered"});
    EXPECT_EQ(group(1), "(Disabled) (0.00)");
    EXPECT_EQ(group(5), "(Enabled) (100.00)");
    EXPECT_EQ(group(6), "(Enabled) (100.00)");
    EXPECT_FALSE(isEnabled("bbtnSetVAT"));

    // A device that does not say counts as registered.
    refuse("UserIsVatRegistered");
    open("VATs");
    EXPECT_EQ(group(5), "Enabled 11.00");
    EXPECT_TRUE(isEnabled("bbtnSetVAT"));
}

TEST_F(VatPage, RatesThatWereReadInPartAreNotSent) {
    refuse("valVat", 2);
    open("VATs");
    const QString failure = statusText();
    type("edVAT_1", "21");
    send("bbtnSetVAT");
    EXPECT_TRUE(device.commands().isEmpty());
    EXPECT_TRUE(wasTold(failure));
}

TEST_F(VatPage, AnEditCannotBeLeftWithWhatIsNoRate) {
    open("VATs");
    for (const char* typed : {"-5", "1,5"}) {
        type("edVAT_1", typed);
        press("edVAT_1", Qt::Key_Tab);
        EXPECT_EQ(takeMessages(), QStringList{"You can enter positive real numbers only."});
        EXPECT_EQ(text("edVAT_1"), "");
    }

    // A tap: the press and the release arrive together.
    type("edVAT_1", "-5");
    QTest::mouseClick(&find("bbtnSetVAT"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(takeMessages().size(), 1);
    EXPECT_EQ(device.texts(83), QStringList());
}

TEST(ExchangeVatPage, HasOneGroup) {
    SettingsRig front("NS-23");
    front.open("VATs");
    EXPECT_EQ(front.reads(), QStringList{"valVat[0]"});
    front.choose("cbxVAT1", "Disabled");
    front.send("bbtnSetVAT");
    EXPECT_EQ(front.device.texts(83), QStringList{"100.02\t"});
}

} // namespace
} // namespace vexo::test
