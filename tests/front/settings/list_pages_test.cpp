#include "tests/front/settings/settings_rig.h"

#include <QTableView>
#include <QTest>

namespace vexo::test {
namespace {

TEST(ListPages, AShortListIsSavedRowByRowUnderItsOwnNumbers) {
    SettingsRig front;
    front.open("Departments");
    front.click("bbtnSaveDept");
    EXPECT_TRUE(front.wasTold("nothing to save"));
    EXPECT_TRUE(front.device.commands().isEmpty());

    const QString longName(40, 'D');
    front.device.setParameter("Dept_name", longName, 0);
    front.device.setParameter("Dept_name", "", 1);
    front.refuse("Dept_name", 4);
    front.click("bbtnReadDept");
    EXPECT_EQ(front.rowCount("dbgDepartment"), 4);
    EXPECT_EQ(front.cell("dbgDepartment", 3, 0), "4");
    EXPECT_NE(front.statusText(), "");

    front.editCell("dbgDepartment", 2, 1, "");
    front.editCell("dbgDepartment", 3, 1, "Pâine");
    front.send("bbtnSaveDept");
    EXPECT_EQ(front.writes(),
              (QStringList{"Dept_name[0]=" + longName, "Dept_name[2]= ", "Dept_name[3]=Pâine"}));
    EXPECT_EQ(front.takeMessages(), SettingsRig::saved);

    front.logOut();
    EXPECT_EQ(front.rowCount("dbgDepartment"), 0);
}

TEST(ListPages, GroupsCountFromOneAndUnitsFromZero) {
    SettingsRig front;
    front.open("Item groups");
    front.click("bbtnReadStock");
    EXPECT_EQ(front.cell("dbgItemGrps", 98, 0), "99");
    front.send("bbtnSaveStock");
    EXPECT_TRUE(front.writes().endsWith("ItemGroups_name[98]=GRUPA 99"));

    front.open("Measure units");
    EXPECT_EQ(front.rowCount("dbgMeasure"), 20);
    EXPECT_EQ(front.cell("dbgMeasure", 0, 0), "0");
    front.editCell("dbgMeasure", 19, 1, "pachete");
    front.send("bbtnSaveMunits");
    EXPECT_TRUE(front.writes().endsWith("Unit_name[19]=pachet"));
}

TEST(ListPages, ACellThatIsStillBeingEditedIsSavedToo) {
    SettingsRig front;
    front.open("Measure units");
    auto& grid = front.find<QTableView>("dbgMeasure");
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, 1));
    QTest::keyClick(&grid, 'x');
    front.send("bbtnSaveMunits");
    EXPECT_EQ(front.device.parameter("Unit_name", 0), "x");
}

TEST(ListPages, AnExchangePrinterListsItsCurrencies) {
    SettingsRig front("NS-23");
    front.open("Currencies");
    front.click("bbtnReadCurrency");
    EXPECT_EQ(front.rowCount("dbg_Currencies"), 200);
    EXPECT_EQ(front.cell("dbg_Currencies", 1, 1), "USD");
}

TEST(KeysPage, HundredthsAreExactAndCutOff) {
    SettingsRig front("RV-11");
    front.device.setParameter("KeyOTS_percentage", "1050");
    front.open("Keys");
    EXPECT_EQ(front.text("ledDiscountValue"), "10.5");
    EXPECT_EQ(front.rowCount("dbgKeys"), 6);

    front.type("ledSurchargeSum", "0.29");
    front.type("ledSurchargeValue", "1.999");
    front.tick("chbDiscEnabled");
    front.editCell("dbgKeys", 5, 1, "77");
    front.editCell("dbgKeys", 5, 1, "");
    front.send("bbtnSaveKeys");
    EXPECT_EQ(
        front.writes().mid(0, 7),
        (QStringList{"KeyNDB_value=29", "KeyNDB_percentage=199", "KeyOTS_value=200", "KeyOTS_percentage=1050",
                     "KeyNDB_forbidden=0", "KeyOTS_forbidden=1", "KTxx_PluCode[0]=0"}));
    EXPECT_TRUE(front.writes().endsWith("KTxx_PluCode[5]=77"));

    front.device.setParameter("KTxx_PluCode", "100000", 2);
    front.open("Keys");
    EXPECT_EQ(front.rowCount("dbgKeys"), 2);
    EXPECT_TRUE(front.errorLog().contains("Exception in method \"readKeys\":"));
}

TEST(KeysPage, AModelWithoutKeysGetsNoCodes) {
    SettingsRig front("NS-22");
    front.open("Keys");
    EXPECT_EQ(front.reads().size(), 6);
    front.send("bbtnSaveKeys");
    EXPECT_EQ(front.writes().size(), 6);
}

} // namespace
} // namespace vexo::test
