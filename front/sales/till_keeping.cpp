// A sale in doubt outlives the screen and the program: it is kept in a small file of the front's data folder
// from before the request that may leave it in doubt until the device has said what became of it.
#include "front/core/data_module.h"
#include "front/core/errors.h"
#include "front/sales/till.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vexo::front {
namespace {

/// By name, so that a file outlives a change in the order of the doubts.
const QStringList& doubtNames() {
    static const QStringList names{"none", "opening", "amounts", "voiding", "closing", "cancelling"};
    return names;
}

QJsonValue jsonOf(std::optional<int> number) {
    return number ? QJsonValue(*number) : QJsonValue();
}

QJsonValue jsonOf(std::optional<Decimal> number) {
    return number ? QJsonValue(number->toString()) : QJsonValue();
}

std::optional<int> integerIn(const QJsonValue& value) {
    return value.isDouble() ? std::optional(value.toInt()) : std::nullopt;
}

std::optional<Decimal> decimalIn(const QJsonValue& value) {
    return Decimal::parse(value.toString());
}

QJsonObject jsonOf(const ReceiptRow& row) {
    return {{"plu", row.PLU},
            {"name", row.Name},
            {"vat", row.VAT},
            {"department", jsonOf(row.Dept)},
            {"price", jsonOf(row.Price)},
            {"priceType", row.PriceType},
            {"quantity", jsonOf(row.Qty)},
            {"unit", row.MU},
            {"percent", row.Discount_p.toString()},
            {"amount", row.Discount_s.toString()},
            {"printed", row.Printed},
            {"subtotal", row.SubTotal.toString()}};
}

ReceiptRow rowIn(const QJsonObject& row) {
    return {.PLU = row["plu"].toInt(),
            .Name = row["name"].toString(),
            .VAT = row["vat"].toString(),
            .Dept = integerIn(row["department"]),
            .Price = decimalIn(row["price"]),
            .PriceType = row["priceType"].toInt(),
            .Qty = decimalIn(row["quantity"]),
            .MU = row["unit"].toString(),
            .Discount_p = decimalIn(row["percent"]).value_or(0),
            .Discount_s = decimalIn(row["amount"]).value_or(0),
            .Printed = row["printed"].toBool(),
            .SubTotal = decimalIn(row["subtotal"]).value_or(0)};
}

} // namespace

QString Till::keptSaleFile() {
    return dataFolder() + "/VexoFrontApplication/sale_in_doubt.json";
}

QByteArray Till::keptSale(Doubt doubt) const {
    QJsonArray rows;
    for (const ReceiptRow& row : receipt_.rows())
        rows.append(jsonOf(row));
    QJsonObject sale{{"doubt", doubtNames().value(static_cast<int>(doubt))},
                     {"pending", pending_},
                     {"paid", paid_.toString()},
                     {"voidedRow", voidedRow_},
                     {"rows", rows}};
    if (opened_) {
        const Numbering& numbering = opened_->numbering;
        sale["opened"] = QJsonObject{{"serialNumber", opened_->serialNumber},
                                     {"memoryNumber", opened_->memoryNumber},
                                     {"document", jsonOf(numbering.document)},
                                     {"zReport", jsonOf(numbering.zReport)},
                                     {"receipt", jsonOf(numbering.receipt)}};
    }
    if (closing_) {
        QJsonObject closing{{"amount", jsonOf(closing_->amount)}};
        if (closing_->before)
            closing["before"] = QJsonObject{{"zReport", closing_->before->zReport},
                                            {"sales", closing_->before->sales.toString()}};
        sale["closing"] = closing;
    }
    return QJsonDocument(sale).toJson();
}

void Till::keepAs(Doubt doubt) const {
    const QString file = keptSaleFile();
    if (doubt == Doubt::None) {
        QFile::remove(file);
        return;
    }
    removeLeftoversOnce(file);
    QDir().mkpath(QFileInfo(file).path());
    if (const WriteResult written = replaceFile(file, keptSale(doubt)); !written)
        throw Error("The sale can't be kept while the device is asked: " + written.error);
}

void Till::keep() const {
    try {
        keepAs(doubt_);
    } catch (const Error& error) {
        // Nothing more is sent for this sale, so the next request tells the cashier.
        logError(error.what());
    }
}

void Till::leave() {
    if (doubt_ == Doubt::None && pending_ && unread_)
        doubt_ = Doubt::Amounts;
    keep();
}

void Till::takeUpKeptSale() {
    const std::optional<QByteArray> contents = readFile(keptSaleFile());
    if (!contents)
        return;
    const QJsonObject sale = QJsonDocument::fromJson(*contents).object();
    const auto doubt =
        static_cast<Doubt>(std::max<qsizetype>(doubtNames().indexOf(sale["doubt"].toString()), 0));
    if (doubt == Doubt::None)
        return;
    doubt_ = doubt;
    paid_ = decimalIn(sale["paid"]).value_or(0);
    voidedRow_ = sale["voidedRow"].toInt(-1);
    if (const QJsonObject opened = sale["opened"].toObject(); !opened.isEmpty())
        opened_ = Opening{.serialNumber = opened["serialNumber"].toString(),
                          .memoryNumber = opened["memoryNumber"].toString(),
                          .numbering = {.document = integerIn(opened["document"]),
                                        .zReport = integerIn(opened["zReport"]),
                                        .receipt = integerIn(opened["receipt"])}};
    if (const QJsonValue closing = sale["closing"]; closing.isObject()) {
        closing_ = Closing{.amount = decimalIn(closing["amount"])};
        if (const QJsonObject before = closing["before"].toObject(); !before.isEmpty())
            closing_->before = DayTotal{.zReport = before["zReport"].toInt(),
                                        .sales = decimalIn(before["sales"]).value_or(0)};
    }
    setPending(sale["pending"].toBool());
    for (const QJsonValue row : sale["rows"].toArray())
        receipt_.append(rowIn(row.toObject()));
}

} // namespace vexo::front
