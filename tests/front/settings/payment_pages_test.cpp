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

} // namespace
} // namespace vexo::test
