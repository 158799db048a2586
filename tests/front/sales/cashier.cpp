#include "tests/front/sales/cashier.h"

namespace vexo::test {

Cashier::Cashier(const QStringList& options) {
    device.state()->articles = {
        {tea, {.name = "Tea", .price = 350}},
        {cheese, {.name = "Cheese", .price = 900, .vatGroup = 2, .department = 4, .priceType = 1, .unit = 3}},
        {deposit, {.name = "Deposit", .price = 50, .vatGroup = 6}},
    };
    device.setParameter("Unit_name", "kg", 3);
    for (const QString& option : options)
        device.setParameter(option, "1");
    openScreen();
}

void Cashier::openScreen() {
    goTo("Sale mode & items");
    click("bbtn_Sales");
    device.clearRecords();
}

void Cashier::ringUp(int plu) {
    type("ed_PLU", QString::number(plu));
    press("ed_PLU", Qt::Key_Return);
}

void Cashier::willEnter(const QString& entry, bool signedForm) {
    onDialog("fmNumbers", [=, this] {
        if (signedForm)
            click(entry.startsWith('-') ? "rbtnMinus" : "rbtnPlus");
        type("ed_Main", signedForm ? entry.mid(1) : entry);
        press("ed_Main", Qt::Key_Return);
    });
}

void Cashier::sellFreely(const QString& name, const QString& vat, const QString& price, const QString& unit) {
    for (const QString& entry : {name, price, QString("1"), unit})
        willEnter(entry, false);
    onDialog("fmVAT", [=, this] {
        choose("cbx_VAT", vat);
        click("BitBtn1");
    });
    click("btn_FreeSale");
}

void Cashier::enter(const QString& button, const QString& entry) {
    willEnter(entry, entry.startsWith('-') || entry.startsWith('+'));
    click(button);
}

void Cashier::edit(int row, Column column, const QString& entry) {
    select(row, column);
    willEnter(entry, column == Column::Discount_p || column == Column::Discount_s);
    press("dbgeh_Sales", Qt::Key_Return);
}

void Cashier::select(int row, Column column) {
    find<front::ReceiptGrid>("dbgeh_Sales").select(row, column);
}

void Cashier::pay(const QString& paymentType, const QString& sum) {
    choose("cbxPayType_fiscal", paymentType);
    type("ed_PaySum", sum);
    click("bbtn_Pay");
}

QString Cashier::printedTotal() const {
    const QString paper = device.paper();
    return paper.mid(paper.lastIndexOf("\nTOTAL ") + 1).section('\n', 0, 0).section(' ', -1);
}

QStringList Cashier::sent() {
    QStringList commands;
    for (const sim::Request& request : device.requests())
        if (request.command != 107)
            commands.append(QString::number(request.command) + ':' +
                            QString(request.text).replace('\t', '|'));
    device.clearRecords();
    return commands;
}

bool Cashier::leaves() {
    click("btn_Close");
    return !isVisible("fmSales");
}

} // namespace vexo::test
