#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {
namespace {

constexpr Parameter slipNumber = documentNumber("SlipNumber");
constexpr Parameter fiscalReceiptNumber = documentNumber("nFMnumber").unchecked();
constexpr Parameter receiptNumbers[] = {slipNumber, documentNumber("nZReport").unchecked(),
                                        fiscalReceiptNumber};
constexpr Parameter saleNumbers[] = {slipNumber, zReportNumber("nZReport").unchecked(), fiscalReceiptNumber};

constexpr Parameter saleQuantity = quantity("Quantity", "999999.999").optional().byDefault("1.000");
constexpr Parameter discountType = integer("Discount_Type", 0, 6).optional().byDefault(0);
constexpr Parameter discountValue = money("Discount_Value").optional().byDefault("0.00");

void addNonFiscalReceiptAndPaper(Group& group) {
    group.command(38, "NonFiscal_Open").returns({slipNumber});
    group.command(39, "NonFiscal_Close").returns({slipNumber});
    group.command(44, "Paper_Feed").takes({integer("Lines", 1, 99)});
    group.command(46, "Paper_Cutting");
}

// 48  1|0001|1|  ->  0|17|4|2|
void addOpenings(Group& group, const CatalogueVariant& variant) {
    constexpr Parameter login[] = {operatorNumber("OpCode"), text("OpPwd", 1, 8),
                                   integer("TillNumber", 1, 99999)};
    constexpr Parameter invoice[] = {text("Invoice", 1, 1).checking(type),
                                     text("ClientTAXN", 1, 18).checking(maxLength)};

    group.command(48, "Fiscal_Open").takes(login).returns(receiptNumbers);
    group.command({48, 1}, "FiscalInvoice_Open").takes(login).takes(invoice).returns(receiptNumbers);
    Command airport = group.command({48, 2}, "AirPortFiscal_Open")
                          .takes(login)
                          .takes(invoice)
                          .takes({text("AirPortID", 1, 10).checking(maxLength)})
                          .returns(receiptNumbers);
    if (variant.travellerDetails) {
        airport.takes({
            text("ClientName", 1, 20).checking(maxLength),
            text("ClientSurname", 1, 20).checking(maxLength),
            integer("DocType", 1, 2),
            text("DocID", 1, 15).checking(maxLength),
        });
    }
}

// 53  0|10.00|  ->  0|R|2.50|     "R" with the change, or "D" with what is still due
constexpr Parameter paidMode = integer("PaidMode", 0, 8).optional();
constexpr Parameter paidAmount = shortAmount("input_Amount").optional();
constexpr Parameter balance[] = {text("Status", 1, 1).unchecked().oneOf("D|R"),
                                 shortAmount("Amount").checking(type | limits)};

// 49  Paine|1|2.50|3.000|0|0.00|0|buc|  ->  0|17|4|2|
void addSaleAndPayment(Group& group) {
    group.command(49, "Fiscal_Sale")
        .takes({
            text("PluName", 1, 72),
            integer("TaxCd", 1, 7),
            money("Price", "-9999999.99").length(4, 11).notChecking(lowLimit),
            saleQuantity.length(5, 9),
            discountType,
            discountValue.alsoChecking(type),
            integer("Department", 0, 99).byDefault(0),
            text("MeasureUnit", 1, 6).alsoChecking(type),
        })
        .returns(saleNumbers);
    group.command(51, "Fiscal_Subtotal")
        .takes({
            flag("Print").optional().byDefault(0),
            flag("Display").optional().byDefault(0),
            integer("DiscountType", 0, 7).byDefault(0),
            discountValue.named("DiscountValue"),
        })
        .returns({slipNumber, money("Subtotal")})
        .returnsEach(money, {"TaxA", "TaxB", "TaxC", "TaxD", "TaxE", "TaxF", "TaxG"});
    group.command(53, "Fiscal_Total").takes({paidMode, paidAmount}).returns(balance);
    group.command({53, 1}, "Fiscal_Total_FCurrency")
        .takes({fixedNumber("PaidMode", 9).optional(), paidAmount, fixedNumber("Change", 1).optional()})
        .returns(balance);
}

// 49  EUR|4.9750|1|100.00|0|0.00|  ->  0|17|4|2|
void addExchangeAndPayment(Group& group) {
    group.command(49, "ExchangeRegistration")
        .takes({
            text("CurrName", 3, 3),
            exchangeRate("ExchangeRate", "99999.9999").length(4, 10).notChecking(lowLimit),
            integer("Multiplier", 1, maxInteger),
            money("Quantity", "0.01", "999999.99").optional().byDefault("1.00"),
            integer("CommissionType", 0, 2).checking(limits).byDefault(0),
            money("CommissionValue").optional().byDefault("0.00"),
        })
        .returns(saleNumbers);
    group.command(53, "Total_Selling").takes({paidMode, paidAmount}).returns(balance);
    group.command(53, "Total_Buying");
}

void addArticleSale(Group& group, const CatalogueVariant& variant) {
    group.command(58, "Fiscal_ItemSale")
        .takes({
            integer("PluCode", -variant.maxPlu, variant.maxPlu).length(1, 7),
            saleQuantity,
            money("Price").checking(upperLimit),
            discountType,
            discountValue,
        })
        .returns({slipNumber, documentNumber("nZrep"), documentNumber("nFMnumber")});
}

void addCashInOut(Group& group) {
    group.command(70, "CashIn_CashOut")
        .takes({integer("OperationType", 0, 3), shortAmount("Amount")})
        .returnsEach(total, {"CashSum", "CashIn", "CashOut"});
}

void addBarcodes(Group& group) {
    group.command(84, "Print_Barcode").takes({digitOf("BarcodeType", "1|2|3|5"), text("Data", 3, 32)});
    group.command({84, 1}, "Print_QRBarcode")
        .takes({
            fixedNumber("BarcodeType", 4).notChecking(type).listing("4"),
            text("Data", 3, 279),
            text("QRCodeSize", 1, 2).alsoChecking(type),
        });
}

constexpr Parameter style(const char* name, int last = 1) {
    return integer(name, 0, last).optional().byDefault(0);
}

void addTexts(Group& group, const CatalogueVariant& variant) {
    const Parameter styledText[] = {
        text("TextData", 0, variant.lineWidth),
        style("cBold"),
        style("cItalic"),
        style("cDoubleH"),
        style("cUnderline"),
        style("cAlignment", 2),
    };
    group.command(42, "Print_NonFiscal_Text").takes(styledText).takes({style("cCondensed")});
    group.command(54, "Print_Fiscal_Text").takes(styledText);
    group.command(92, "Print_SeparatingLine").takes({integer("LineType", 1, 3).notChecking(type)});
}

void addPrintOptions(Variables variables, const CatalogueVariant& variant) {
    variables.readWrite({
        integer("PrnQuality", 0, 20).length(0, 2),
        flag("BarcodePrint"),
        flag("LogoPrint"),
        integer("IntUseReceipts", 0, 9),
    });
    if (!variant.currencyExchange)
        variables.readWrite({integer("ForeignPrint", 0, 2)});
    variables.write({integer("PrintColumns", variant.minPrintColumns, variant.maxPrintColumns).length(2, 2)});
    variables.readTexts({"PrintColumns"});
    variables.readWriteFlags({"EmptyLineAfterTotal", "DblHeigh_totalinreg", "Bold_payments", "ItemsCount"});
    variables.readTexts({"Header"});
    variables.readWrite({textUpTo("Footer", variant.footerWidth)});
    if (!variant.currencyExchange)
        variables.readWriteFlags({"AirPortLocated"});
}

} // namespace

void add_DDCommands_Receipt(Group& group, const CatalogueVariant& variant) {
    addNonFiscalReceiptAndPaper(group);
    addOpenings(group, variant);
    if (variant.currencyExchange)
        addExchangeAndPayment(group);
    else
        addSaleAndPayment(group);
    group.command(56, "Fiscal_Close").returns(receiptNumbers);
    if (!variant.currencyExchange)
        addArticleSale(group, variant);
    group.command(60, "Fiscal_Cancel");
    addCashInOut(group);
    addBarcodes(group);
    addTexts(group, variant);
    group.command(106, "Drawer_KickOut").takes({integer("mSec", 0, 65535).optional().byDefault(80)});
    addPrintOptions(group.variables(Entries::WritesAndReads), variant);
}

} // namespace vexo::catalogue
