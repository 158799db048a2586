#include "tests/front/sales/cashier.h"

#include <QHeaderView>
#include <QLineEdit>

namespace vexo::test {
namespace {

class SalesScreen : public testing::Test, public Cashier {
protected:
    bool hasFocus(const QString& name) { return find(name).window()->focusWidget() == &find(name); }
};

TEST_F(SalesScreen, AnArticleComesFromTheDeviceWithItsGroupAndUnit) {
    ringUp(cheese);
    QStringList row;
    for (int column = 0; column < 10; ++column)
        row.append(cell("dbgeh_Sales", 0, column));
    EXPECT_EQ(row.join('|'), "2|Cheese|B|9.00|1.000|kg|0.00|0.00|4|9.00");
    EXPECT_EQ(text("ed_PaySum"), "9.00");

    device.next(107).answer("0\t1\t9\t\t1\t0\t1.00\t\t\t\t\t\t\t\tOdd\t77\t");
    ringUp(tea);
    EXPECT_EQ(shown(1, Column::VAT) + shown(1, Column::Dept) + shown(1, Column::MU), "77");

    ringUp(99);
    EXPECT_EQ(boxes.last().caption, "Error");
    device.next(107).answer("0\t1\t1\t0\t1\t0\tfree\t\t\t\t\t\t\t\tOdd\t0\t");
    ringUp(tea);
    EXPECT_EQ(boxes.last().text, "Exception in method \"bbtn_AddPluClick\":'free' is not a valid number");

    device.clearRecords();
    type("ed_PLU", "tea");
    click("bbtn_AddPlu");
    EXPECT_TRUE(device.commands().isEmpty());
    EXPECT_TRUE(hasFocus("ed_PLU"));
    EXPECT_EQ(rows(), 2);

    answers = {false, true};
    EXPECT_FALSE(leaves());
    ASSERT_TRUE(leaves());
    EXPECT_EQ(takeMessages().last(2), QStringList(2, dataM.errMsg.msgClearRowsOnNoDevice));
    openScreen();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(total(), "0.00");
}

TEST_F(SalesScreen, OnlyWhatARowAllowsCanBeEdited) {
    ringUp(tea);
    for (const Column column :
         {Column::PLU, Column::Name, Column::VAT, Column::MU, Column::Dept, Column::Total, Column::Price}) {
        select(0, column);
        click("bbtn_Edit");
    }
    EXPECT_EQ(takeMessages(), QStringList{"The PLU has fixed price type and cannot be changed!"});

    ringUp(cheese);
    edit(1, Column::Price, "2.675");
    edit(1, Column::Qty, "1.23456");
    edit(1, Column::Qty, "two");
    EXPECT_EQ(takeMessages(), QStringList{"'two' is not a valid number"});
    onDialog("fmNumbers", [this] {
        EXPECT_EQ(find<QLineEdit>("ed_Main").selectedText(), "1.235");
        EXPECT_FALSE(isVisible("rbtnMinus") || isVisible("chbx_Foreign"));
        type("ed_Main", "7");
        press("ed_Main", Qt::Key_Escape);
    });
    click("bbtn_Edit");
    EXPECT_EQ(shown(1, Column::Price) + " x " + shown(1, Column::Qty), "2.68 x 1.235");

    enter("btn_DiscPercent", "-10");
    edit(1, Column::Discount_s, "+2");
    EXPECT_EQ(shown(1, Column::Discount_p) + ' ' + shown(1, Column::Discount_s), "0.00 2.00");

    enter("btn_FreeText", "Thanks");
    click("btn_DiscSum");
    edit(2, Column::PLU, "Thank you");
    EXPECT_EQ(shown(2, Column::Name), "Thank you");

    click("btn_Subtotal");
    select(1, Column::Qty);
    click("bbtn_Edit");
    click("btn_DiscPercent");
    EXPECT_EQ(takeMessages(), QStringList(2, "The row has been printed, you cannot edit it!"));
}

TEST_F(SalesScreen, TabStaysInTheRowAndAllColumnsFitTheSmallestDisplay) {
    ringUp(tea);
    auto& grid = find<front::ReceiptGrid>("dbgeh_Sales");
    select(0, Column::Dept);
    press("dbgeh_Sales", Qt::Key_Tab);
    press("dbgeh_Sales", Qt::Key_Tab);
    EXPECT_EQ(grid.currentColumn(), Column::Total);
    press("dbgeh_Sales", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid.currentColumn(), Column::Dept);

    grid.window()->showNormal();
    grid.window()->resize(1024, 768);
    EXPECT_TRUE(
        eventually([&grid] { return grid.horizontalHeader()->length() == grid.viewport()->width(); }));
}

TEST_F(SalesScreen, TheCashierAndTheInvoiceClientOpenTheReceipt) {
    device.setParameter("OperPasw", "22", 1);
    const auto enterCashier = [this](const QString& password, const QString& till) {
        onDialog("fmOperator", [=, this] {
            choose("cbx_Operator", "Operator 2");
            type("ed_Pass", password);
            type("ed_POS", till);
            click("bbtn_OK");
        });
        click("btn_SetOperator");
    };
    enterCashier("2[2]", "7");
    enterCashier("22", "x");
    EXPECT_EQ(takeMessages().size(), 2);
    EXPECT_EQ(dataM.open_Fiscal_record.OperatorID, 1);
    enterCashier("22", "7");
    onDialog("fmInvoice", [this] {
        tick("chbx_Invoice");
        type("ed_TAXN", "RO123");
        click("BitBtn1");
    });
    click("btn_SetInvoice");
    EXPECT_FALSE(isEnabled("btn_SetAirport"));

    for (int receipt = 0; receipt < 2; ++receipt) {
        ringUp(tea);
        click("bbtn_Pay");
    }
    EXPECT_EQ(device.texts(48), (QStringList{"2\t22\t7\tI\tRO123\t", "2\t22\t7\t"}));
    EXPECT_EQ(device.state()->day.total(), 700);
}

TEST_F(SalesScreen, WithoutACashierItAsksForOneAndForTheTill) {
    dataM.open_Fiscal_record = {};
    ringUp(tea);
    onDialog("fmOperator", [this] { click("bbtn_Cancel"); });
    click("bbtn_Pay");
    EXPECT_TRUE(sent().isEmpty());

    onDialog("fmOperator", [this] {
        ASSERT_TRUE(eventually([this] { return find("fmOperator").isActiveWindow(); }));
        click("bbtn_OK");
        EXPECT_TRUE(hasFocus("ed_POS"));
        click("bbtn_OK");
    });
    click("bbtn_Pay");
    EXPECT_EQ(sent().value(0), "48:1|7362|1|");
}

TEST_F(SalesScreen, CancelAsksBeforeClearingRowsThatNoReceiptOfTheDeviceHolds) {
    ringUp(tea);
    ringUp(cheese);
    click("bbtn_CancelSale");
    EXPECT_EQ(takeMessages(), QStringList{dataM.errMsg.msgClearRowsOnNoDevice});
    EXPECT_EQ(rows(), 2);

    answers = {true};
    click("bbtn_CancelSale");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(total() + ' ' + text("ed_PaySum"), "0.00 0.00");
    EXPECT_EQ(sent(), (QStringList{"76:", "76:"}));
}

TEST(AirportSales, NeedTheClientsBoardCardAndDocumentForEveryReceipt) {
    Cashier cashier({"AirPortLocated"});
    EXPECT_TRUE(cashier.isEnabled("btn_SetAirport"));
    cashier.ringUp(Cashier::tea);
    cashier.onDialog("fmAirport", [&cashier] {
        const auto focusAfterOk = [&cashier] {
            cashier.click("bbtn_OK");
            return cashier.find("fmAirport").focusWidget()->objectName();
        };
        EXPECT_EQ(focusAfterOk(), "ed_DocID");
        cashier.type("ed_DocID", " XZ1 ");
        cashier.type("ed_BoardNumber", "  ");
        EXPECT_EQ(focusAfterOk(), "ed_BoardNumber");
        cashier.type("ed_BoardNumber", "RO371-12A-long");
        cashier.type("ed_ClientSurName", "Pop");
        cashier.choose("cbx_DocType", "Identity card");
        cashier.click("bbtn_OK");
    });
    cashier.click("bbtn_Pay");
    EXPECT_EQ(cashier.takeMessages(), QStringList{"Enter client info first"});
    EXPECT_TRUE(cashier.sent().isEmpty());

    cashier.click("bbtn_Pay");
    EXPECT_EQ(cashier.sent().value(0), "48:1|7362|1|||RO371-12A-||Pop|2|XZ1|");
    EXPECT_EQ(cashier.printedTotal(), "3.50");
    EXPECT_EQ(cashier.dataM.open_Fiscal_record.DocID, "");
}

TEST(AirportSales, EveryEditKeepsItsValuesLimitAndShowsItsPromptWhole) {
    struct Edit {
        const char* name;
        const char* prompt;
        const char* typed;
        int limit;
    };
    Cashier cashier({"AirPortLocated"});
    cashier.dataM.open_Fiscal_record = {};
    const auto fill = [&cashier](std::initializer_list<Edit> edits) {
        for (const Edit& entry : edits) {
            const auto& edit = cashier.find<QLineEdit>(entry.name);
            const QString shown = edit.text().isEmpty() ? edit.placeholderText() : edit.text();
            EXPECT_EQ(shown, entry.prompt);
            EXPECT_EQ(edit.maxLength(), entry.limit) << entry.name;
            EXPECT_LE(edit.fontMetrics().horizontalAdvance(shown), edit.contentsRect().width() - 4)
                << entry.name;
            cashier.type(entry.name, entry.typed);
            EXPECT_EQ(edit.text().size(), entry.limit) << entry.name;
        }
    };
    cashier.onDialog("fmOperator", [&] {
        fill({{"ed_POS", "POS number", "1234567", 5}});
        cashier.click("bbtn_OK");
    });
    cashier.click("btn_SetOperator");
    cashier.onDialog("fmAirport", [&] {
        fill({{"ed_BoardNumber", "Board card number", "RO371-12A-BCDEFGH", 10},
              {"ed_ClientName", "Client name", "Maria-Magdalena Antonia", 20},
              {"ed_ClientSurName", "Client surname", "Popescu-Vladimirescu-Ionescu", 20},
              {"ed_DocID", "Document ID", "XZ1234567890123456", 15}});
        cashier.click("bbtn_OK");
    });
    cashier.click("btn_SetAirport");
    cashier.ringUp(Cashier::tea);
    cashier.click("bbtn_Pay");
    EXPECT_EQ(cashier.takeMessages(), QStringList());
    EXPECT_EQ(cashier.sent().value(0),
              "48:1|7362|12345|||RO371-12A-|Maria-Magdalena Anto|Popescu-Vladimirescu|1|XZ1234567890123|");
}

TEST(AirportSales, TheScreenOpensOnlyOnceTheOptionsHaveBeenRead) {
    Cashier cashier({"AirPortLocated"});
    ASSERT_TRUE(cashier.leaves());
    cashier.device.hangUp();
    cashier.click("bbtn_Sales");
    EXPECT_FALSE(cashier.isVisible("fmSales"));
    EXPECT_TRUE(cashier.statusText().endsWith(cashier.dataM.errMsg.msg_ConnectedAgain));

    cashier.click("bbtn_Sales");
    EXPECT_TRUE(cashier.isEnabled("btn_SetAirport"));
}

TEST(AlteTaxePlus, ForbidsAReceiptWhoseFirstSaleIsInThatGroup) {
    Cashier cashier({"AlteTaxeplus"});
    cashier.enter("btn_FreeText", "Welcome");
    cashier.ringUp(Cashier::deposit);
    for (const char* button : {"btn_FreeSale", "btn_FreeText", "btn_Subtotal", "bbtn_Pay"})
        cashier.click(button);
    EXPECT_EQ(cashier.takeMessages(), QStringList(4, "First sale cannot be in group \"Alte taxe\""));
    EXPECT_EQ(cashier.find<front::ReceiptGrid>("dbgeh_Sales").currentRow(), 0);
    EXPECT_TRUE(cashier.sent().isEmpty());
}

} // namespace
} // namespace vexo::test
