#include "front/sales/receipt_commands.h"

#include "front/core/data_module.h"
#include "front/pages/articles/article_commands.h"

namespace vexo::front {
namespace {

QStringList discountFields(DiscountType type, Decimal value) {
    return {QString::number(static_cast<int>(type)),
            type == DiscountType::None ? "0.00" : value.abs().toString()};
}

/// With the sign "-" the sale is voided.
DeviceRequest saleRequest(const ReceiptRow& row, const QString& sign) {
    const QString price = row.Price.value_or(0).toString();
    const QString quantity = row.Qty.value_or(0).toString();
    const QStringList discount = discountFields(row.discountType(), row.discountValue());
    if (row.isArticle()) {
        const QStringList sale{sign + QString::number(row.PLU), quantity,
                               row.PriceType != 0 ? price : QString()};
        return {Command::ArticleSale, sale + discount};
    }
    const QString group = QString::number(StringToCaseSelect(row.VAT, vatGroupNames()) + 1);
    return {Command::FreeSale,
            QStringList{keepingBrackets(row.Name), group, sign + price, quantity} + discount +
                QStringList{QString::number(row.Dept.value_or(0)), keepingBrackets(row.MU)}};
}

std::optional<int> integerOrNothing(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(toInteger(text));
}

} // namespace

const QStringList& paymentTypeNames() {
    static const QStringList names{"Cash",
                                   "Card",
                                   "Credit",
                                   "Tichete masa",
                                   "Tichete valorice",
                                   "Voucher",
                                   "Plata moderna",
                                   "Card + numerar avans",
                                   "Alte metode",
                                   "Foreign currency"};
    return names;
}

DeviceRequest openingRequest(const TOpen_BonRec& opening, bool atAirport) {
    QStringList fields{QString::number(opening.OperatorID), opening.OperatorPass,
                       QString::number(opening.TillNmb)};
    if (opening.Invoice)
        fields += {"I", opening.TAXN};
    else if (atAirport)
        fields += {QString(), QString()};
    if (atAirport)
        fields += {opening.AirPortID, opening.ClientName, opening.ClientSurname,
                   QString::number(opening.DocType), opening.DocID};
    return {Command::OpenReceipt, fields};
}

DeviceRequest printingRequest(const ReceiptRow& row) {
    if (row.isSale())
        return saleRequest(row, {});
    if (row.PLU == ReceiptRow::subtotalLine)
        return subtotalRequest(row.discountType(), row.discountValue());
    // Not bold, italic, tall or underlined, and aligned left.
    return {Command::FiscalText, {keepingBrackets(row.Name), "0", "0", "0", "0", "0", {}}};
}

DeviceRequest voidingRequest(const ReceiptRow& row) {
    return saleRequest(row, "-");
}

DeviceRequest subtotalRequest(DiscountType type, Decimal value) {
    const QStringList printedAndDisplayed{"1", "1"};
    return {Command::Subtotal, printedAndDisplayed + discountFields(type, value)};
}

DeviceRequest paymentRequest(int type, const QString& amount) {
    return {Command::Payment, {QString::number(type), amount}};
}

ReceiptRow articleRow(int plu, const Answer& article, const QStringList& unitNames) {
    const auto value = [&article](ArticleField field) { return article.field(answerPosition(field)); };
    const QString unit = value(ArticleField::MUnit);
    const QString unitName = unitNames.value(toInteger(unit));
    return {.PLU = plu,
            .Name = value(ArticleField::Name),
            .VAT = vatGroupNames().value(qsizetype{toInteger(value(ArticleField::VAT))} - 1),
            .Dept = integerOrNothing(value(ArticleField::Dept)),
            .Price = toDecimal(value(ArticleField::Price)),
            .PriceType = integerOrNothing(value(ArticleField::PriceType)).value_or(0),
            .Qty = 1,
            .MU = unitName.isEmpty() ? unit : unitName};
}

} // namespace vexo::front
