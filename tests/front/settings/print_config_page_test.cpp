#include "tests/front/settings/settings_rig.h"

namespace vexo::test {
namespace {

class PrintConfigPage : public testing::Test, public SettingsRig {};

TEST_F(PrintConfigPage, SavesItsNineParametersInOrder) {
    open("Print configuration");
    choose("cbxServReceipts", "7");
    choose("cbxPrintContrast", "20");
    tick("chbPrintLogo");
    tick("chbPrintItemsCnt", false);
    tick("chbBoldPayments");
    send("bbtnSetParameters");
    EXPECT_EQ(writes(), (QStringList{"IntUseReceipts=7", "PrnQuality=20", "BarcodePrint=0", "LogoPrint=1",
                                     "ForeignPrint=0", "ItemsCount=0", "EmptyLineAfterTotal=0",
                                     "DblHeigh_totalinreg=1", "Bold_payments=1"}));
    EXPECT_EQ(takeMessages(), saved);

    refuse("BarcodePrint");
    send("bbtnSetParameters");
    EXPECT_EQ(writes().size(), 3);
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_NE(statusText(), "");
}

TEST_F(PrintConfigPage, TwoBoxesShareTheForeignCurrencyParameter) {
    device.setParameter("ForeignPrint", "2");
    open("Print configuration");
    EXPECT_TRUE(isTicked("chbAltCurrency") && isTicked("chbExchangeRate"));
    for (const auto& [sum, rate, value] :
         {std::tuple{true, false, "1"}, {false, true, "0"}, {true, true, "2"}}) {
        tick("chbAltCurrency", sum);
        tick("chbExchangeRate", rate);
        send("bbtnSetParameters");
        EXPECT_EQ(device.parameter("ForeignPrint"), value);
    }
}

TEST_F(PrintConfigPage, AListWithNothingSelectedSendsNothing) {
    device.setParameter("IntUseReceipts", "12");
    device.setParameter("PrnQuality", "25");
    open("Print configuration");
    EXPECT_EQ(text("cbxPrintContrast"), "");
    send("bbtnSetParameters");
    EXPECT_EQ(writes().value(0), "BarcodePrint=0");
}

TEST_F(PrintConfigPage, AfterAPartialReadOnlyWhatWasReadOrEditedIsWritten) {
    device.setParameter("PrnQuality", "dark");
    open("Print configuration");
    EXPECT_TRUE(errorLog().contains("Exception in method \"Read_deviceParams\":"));
    tick("chbEmptyLine");
    send("bbtnSetParameters");
    EXPECT_EQ(writes(), (QStringList{"IntUseReceipts=1", "EmptyLineAfterTotal=1"}));
    EXPECT_TRUE(statusText().contains("dark"));
}

TEST_F(PrintConfigPage, WhatWasReadOverAnEarlierConnectionIsNeverWritten) {
    open("Print configuration");
    tick("chbPrintLogo");
    logOut();
    logIn();
    refuse("IntUseReceipts");
    open("Print configuration");
    EXPECT_FALSE(isTicked("chbPrintLogo"));

    const QString failure = statusText();
    send("bbtnSetParameters");
    EXPECT_TRUE(device.commands().isEmpty());
    EXPECT_TRUE(wasTold(failure));
}

} // namespace
} // namespace vexo::test
