#include "tests/front/settings/settings_rig.h"

namespace vexo::test {
namespace {

TEST(PaymentsPage, SavesTheForbiddenKindsAndAClearedNameAsABlank) {
    SettingsRig front;
    front.device.setParameter("Payment_forbidden", "1", 8);
    front.open("Payments");
    EXPECT_TRUE(front.isTicked("chbPay8"));
    front.tick("chbPay1");
    front.type("ledPaymentName", "");
    front.send("bbtnSavePayment");
    EXPECT_EQ(front.writes().value(0), "Payment_forbidden[1]=1");
    EXPECT_EQ(front.writes().mid(6),
              (QStringList{"Payment_forbidden[7]=0", "Payment_forbidden[8]=1", "PayNamePgmbl= "}));
    EXPECT_EQ(front.takeMessages(), SettingsRig::saved);
}

TEST(PaymentsPage, AnExchangePrinterHasTwoKinds) {
    SettingsRig front("NS-18");
    front.open("Payments");
    front.tick("chbPay2");
    front.send("bbtnSavePayment");
    EXPECT_EQ(front.writes(), (QStringList{"Payment_forbidden[1]=0", "Payment_forbidden[2]=1"}));
}

TEST(CurrencyPage, TheRateTravelsInHundredThousandthsAndHasToBeANumber) {
    SettingsRig front;
    front.open("Currency");
    EXPECT_EQ(front.text("ledExchangeRate"), "4.9512");
    front.type("ledForeignCurrency", "USDX");
    front.type("ledExchangeRate", "4.35");
    front.send("bbtnSetCurrency");
    EXPECT_EQ(front.writes(),
              (QStringList{"CurrNameLocal=LEI", "CurrNameForeign=USD", "ExchangeRate=435000"}));
    EXPECT_EQ(front.takeMessages(), SettingsRig::saved);

    front.type("ledExchangeRate", "");
    front.send("bbtnSetCurrency");
    EXPECT_EQ(front.writes(), QStringList());
    EXPECT_EQ(front.takeMessages(), QStringList());
    EXPECT_TRUE(front.statusText().contains("not a valid number"));
    EXPECT_TRUE(front.errorLog().contains("Exception in method \"bbtnSetCurrencyClick\":"));
}

TEST(CurrencyPage, TheRateIsNeverRoundedOnItsWayToTheDeviceOrBack) {
    SettingsRig front;
    front.open("Currency");
    const std::pair<const char*, const char*> typedAndSent[] = {
        {"4.9512", "495120"}, {"4.951236", "495123.6"}, {"0.000004", "0.4"},
        {"1e-7", "0.01"},     {"00012.50", "1250000"},  {"0", "0"},
    };
    for (const auto& [typed, sent] : typedAndSent) {
        front.type("ledExchangeRate", typed);
        front.send("bbtnSetCurrency");
        EXPECT_EQ(front.writes().value(2), QString("ExchangeRate=") + sent) << typed;
        EXPECT_EQ(front.takeMessages(), SettingsRig::saved);
    }

    front.device.setParameter("ExchangeRate", "495123.6");
    front.open("Currency");
    EXPECT_EQ(front.text("ledExchangeRate"), "4.951236");
}

} // namespace
} // namespace vexo::test
