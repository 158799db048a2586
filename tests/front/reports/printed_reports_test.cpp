#include "tests/front/reports/reports_rig.h"

namespace vexo::test {
namespace {

TEST(DailyClosure, PrintsEachReportAndClosesTheDay) {
    ReportsRig front;
    front.device.sell("Lapte", "7.50");
    front.goTo("Daily closure");
    for (const char* button : {"bbtnPrintX", "bbtnReportE", "bbtnReportD", "bbtnReportG", "bbtnReportV",
                               "bbtnReportP", "bbtnReportH", "bbtnPrintZ"}) {
        front.click(button);
        EXPECT_EQ(front.statusText(), "") << button;
    }
    EXPECT_EQ(front.device.texts(69).join(""), "X\tE\tD\tG\tV\tP\tH\tZ\t");
    EXPECT_EQ(front.device.parameter("nZreport"), "3");
    EXPECT_EQ(front.text("lbZnumVal"), "3");
    EXPECT_EQ(front.text("lbVat_1"), "7.50");
    EXPECT_EQ(front.text("lbTotalFM"), "7.5");
    EXPECT_TRUE(front.boxes.isEmpty());
}

TEST(DailyClosure, SumsSevenGroupsExactlyAndSkipsEmptyOnes) {
    LoggedInFront front;
    front.goTo("Daily closure");
    const auto totalOf = [&front](const QString& answer) {
        front.device.next(69).answer(answer);
        front.click("bbtnPrintX");
        return front.text("lbTotalFM");
    };
    EXPECT_EQ(totalOf("0\t11\t0.10\t0.20\t0\t0\t0\t0\t1.00\t99.00\t"), "1.3");
    EXPECT_EQ(totalOf("0\t12\t 100.00 \t\t20.5\t"), "120.5");
    EXPECT_EQ(front.text("lbVat_1"), "100.00");
    EXPECT_EQ(front.text("lbVat_2"), "0.20");
    EXPECT_EQ(totalOf("-111015\t"), "120.5");
    EXPECT_EQ(totalOf("0\t13\t"), "0.00");

    EXPECT_EQ(totalOf("0\t14\t1.00\tnone\t2.00\t"), "1");
    EXPECT_EQ(front.text("lbVat_3"), "20.5");
    EXPECT_TRUE(front.errorLog().contains("Exception in method \"bbtnPrintXClick\":"));
    EXPECT_EQ(totalOf("0\t15\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t"), "0.00");
}

TEST(OtherReports, SendTheirRangesAndRefuseTextThatShiftsFields) {
    LoggedInFront front;
    front.goTo("Other reports");
    front.choose("cbxPLUrepType", "PLU parameters");
    front.type("ledToPLU", "20");
    front.click("bbtnPLUreport");
    front.type("ledToPLU", "2\\t0");
    front.click("bbtnPLUreport");
    EXPECT_EQ(front.device.texts(111), QStringList{"4\t1\t20\t"});
    EXPECT_EQ(front.takeMessages().size(), 1);

    front.click("bbtnPrintOperReport");
    front.type("ledToOperID", "3");
    front.tick("chbClearOper");
    front.click("bbtnPrintOperReport");
    EXPECT_EQ(front.device.texts(105), (QStringList{"1\t1\t0\t", "1\t3\t1\t"}));
}

TEST(CurrencyReports, ShowCommissionsAndOfferNothingOnArticles) {
    LoggedInFront front("NS-23");
    front.goTo("Daily closure");
    front.device.next(69).answer("0\t7\t1.00\t2.00\t3.00\t4.00\t 5.00\t");
    front.click("bbtnPrintZ");
    front.click("bbtnReportE");
    EXPECT_EQ(front.device.texts(69).join(""), "Z\tD\t");
    QStringList shown;
    for (const char* label :
         {"lbZnumVal", "lb_BuyCommission", "lb_SellCommission", "lb_BuyTax", "lb_SellTax", "lb_TotalVAT"})
        shown.append(front.text(label));
    EXPECT_EQ(shown.join('|'), "7|1.00|2.00|3.00|4.00| 5.00");

    front.goTo("Other reports");
    front.click("bbtnPrintOperReport");
    EXPECT_TRUE(front.device.paper().contains("RAPORT OPERATORI"));
    for (const char* control : {"bbtnReportD", "lbTotalFM", "bbtnPLUreport"})
        EXPECT_EQ(front.form().findChild<QWidget*>(control), nullptr) << control;
}

} // namespace
} // namespace vexo::test
