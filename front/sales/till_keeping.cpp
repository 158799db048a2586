// A sale outlives the screen and the program: from before the request that opens its receipt until the device
// has said that the receipt is closed or cancelled, it is kept in a small file of the front's data folder.
// Before each request that changes the receipt the file holds the sale as if that request's answer were lost,
// so that a front killed at any moment finds, once started again, a sale that the device can settle. The
// front that keeps its sales there holds a lock beside the file for as long as it runs.
#include "front/core/data_module.h"
#include "front/core/errors.h"
#include "front/sales/till.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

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

/// Far more than the rows of any receipt take, so that a larger file is no sale and is not read.
constexpr qint64 largestKeptSale = 4 * 1024 * 1024;

/// What a damaged or cut file still shows of its sale: its receipt's number and device, and its rows' names.
QString legibleParts(const QByteArray& contents) {
    const QString text = QString::fromUtf8(contents);
    const auto all = [&text](const QString& key, const QString& value) {
        QStringList found;
        const QRegularExpression field('"' + key + R"re("\s*:\s*)re" + value);
        for (const QRegularExpressionMatch& match : field.globalMatch(text))
            found += match.captured(1);
        return found;
    };
    const QString string = R"re("((?:[^"\\]|\\.)*)")re";
    QStringList parts;
    if (const QString document = all("document", R"re((\d+))re").value(0); !document.isEmpty())
        parts += "the receipt DOC " + document;
    for (const char* number : {"serialNumber", "memoryNumber"})
        if (const QString device = all(number, string).value(0); !device.isEmpty()) {
            parts += "the device " + device;
            break;
        }
    if (const QStringList names = all("name", string); !names.isEmpty())
        parts += "the rows \"" + names.join("\", \"") + '"';
    if (parts.isEmpty())
        return "Nothing of the sale could be read in it.";
    return "It names " + parts.join(", ") + '.';
}

} // namespace

QString Till::keptSaleFile() {
    return dataFolder() + "/VexoFrontApplication/sale_in_doubt.json";
}

QString Till::keptSaleLock() {
    return keptSaleFile() + ".lock";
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
    const QString folder = QFileInfo(file).path();
    if (doubt == Doubt::None && !pending_) {
        // Another's file is not this front's to remove.
        if (!std::exchange(written_, false))
            return;
        // Else the settled sale would come back as in doubt when the front starts again.
        if (QFile removed(file); removed.exists() && (!removed.remove() || !syncFolder(folder)))
            throw Error(QString("The sale is settled, but its file %1 could not be removed: %2. Remove it "
                                "before the front is started again, or the sale is taken for one in doubt.")
                            .arg(QDir::toNativeSeparators(file), removed.errorString()));
        return;
    }
    if (!keepingRefused_.isEmpty())
        throw Error(keepingRefused_);
    removeLeftoversOnce(file);
    QDir().mkpath(folder);
    if (const WriteResult written = replaceFile(file, keptSale(doubt)); !written)
        throw Error("The sale can't be kept while the device is asked: " + written.error);
    written_ = true;
}

void Till::keep() const {
    try {
        keepAs(doubt_);
    } catch (const Error& error) {
        logError(error.what());
        // A sale that is still open is kept before its next request, which tells the cashier if that fails;
        // a settled one has no next request.
        if (doubt_ == Doubt::None && !pending_)
            alert(error.what());
    }
}

void Till::leave() {
    if (doubt_ == Doubt::None && pending_ && unread_)
        doubt_ = Doubt::Amounts;
    keep();
}

bool Till::holdKeptSale() {
    // Whatever stood in the way is looked at anew.
    keepingRefused_.clear();
    if (lock_ && lock_->isLocked())
        return true;
    QDir().mkpath(QFileInfo(keptSaleLock()).path());
    lock_ = std::make_unique<QLockFile>(keptSaleLock());
    // Held for as long as the front runs; only the death of its holder frees it.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock())
        return true;
    qint64 holder = 0;
    QString host;
    QString program;
    if (lock_->error() == QLockFile::LockFailedError && lock_->getLockInfo(&holder, &host, &program))
        keepingRefused_ =
            QString("Another copy of this program is running (process %1 on %2) and keeps its sales in "
                    "%3; only it settles the sale kept there. This one leaves that sale alone, and sells "
                    "nothing until the other has ended.")
                .arg(holder)
                .arg(host, QDir::toNativeSeparators(keptSaleFile()));
    else
        keepingRefused_ =
            QString("The lock %1 can't be made, so no sale can be kept while the device is asked. Nothing is "
                    "sold until the screen is opened again once the lock can be made.")
                .arg(QDir::toNativeSeparators(keptSaleLock()));
    inform(keepingRefused_, "Sales");
    return false;
}

void Till::takeUpKeptSale() {
    const QString file = keptSaleFile();
    const QFileInfo found(file);
    if (!found.exists())
        return;
    if (found.size() > largestKeptSale) {
        setAsideKeptSale(
            QString("at %1 bytes it is far larger than any sale, so it was not read").arg(found.size()), {});
        return;
    }
    const std::optional<QByteArray> contents = readFile(file);
    if (!contents) {
        setAsideKeptSale("it can't be read", {});
        return;
    }
    QJsonParseError parsing{};
    const QJsonDocument document = QJsonDocument::fromJson(*contents, &parsing);
    const QJsonObject sale = document.object();
    const qsizetype doubtIndex = doubtNames().indexOf(sale["doubt"].toString());
    if (parsing.error != QJsonParseError::NoError || !document.isObject() || doubtIndex < 0 ||
        !sale["pending"].isBool() || !sale["rows"].isArray()) {
        setAsideKeptSale("it is cut short or damaged", *contents);
        return;
    }
    const auto doubt = static_cast<Doubt>(doubtIndex);
    const bool pending = sale["pending"].toBool();
    // Removed with the next keeping when it holds no sale.
    written_ = true;
    if (doubt == Doubt::None && !pending)
        return;
    // The front was gone meanwhile, so what the device has of the receipt is to be read before going on.
    doubt_ = doubt == Doubt::None ? Doubt::Amounts : doubt;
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
    setPending(pending);
    for (const QJsonValue row : sale["rows"].toArray())
        receipt_.append(rowIn(row.toObject()));
}

void Till::setAsideKeptSale(const QString& why, const QByteArray& contents) {
    const QString file = keptSaleFile();
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
    QString aside = file + ".unreadable-" + stamp;
    for (int copy = 2; QFileInfo::exists(aside); ++copy)
        aside = file + ".unreadable-" + stamp + '-' + QString::number(copy);
    QFile unreadable(file);
    const QString native = QDir::toNativeSeparators(file);
    QString text;
    if (unreadable.rename(aside) && syncFolder(QFileInfo(file).path())) {
        text = QString("The sale kept in %1 could not be taken up: %2. The file is set aside as %3. %4 Check "
                       "the device's last receipts before you sell those rows again.")
                   .arg(native, why, QDir::toNativeSeparators(aside), legibleParts(contents));
    } else {
        // Else the next sale would overwrite what may be the only trace of one in doubt.
        keepingRefused_ =
            QString("The sale kept in %1 could not be taken up (%2), nor set aside: %3. Move the "
                    "file away; until then no sale can be kept while the device is asked.")
                .arg(native, why, unreadable.errorString());
        text = keepingRefused_ + ' ' + legibleParts(contents);
    }
    logError(text);
    inform(text, "Sales");
}

} // namespace vexo::front
