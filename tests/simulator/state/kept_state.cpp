#include "tests/simulator/state/kept_state.h"

#include "tests/simulator/state/device_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vexo::sim {
namespace {

const QStringList counters = {"nBon", "nFBon", "nFBonDailyCount", "nZreport"};

QJsonObject documentObject(const Document& document) {
    return {
        {"type", int(document.type)},
        {"zNumber", document.zNumber},
        {"receiptNumber", document.receiptNumber},
        {"time", document.time.toString(Qt::ISODate)},
        {"lines", QJsonArray::fromStringList(document.lines)},
    };
}

std::optional<Document> documentFrom(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const int type = object["type"].toInt();
    const QDateTime time = QDateTime::fromString(object["time"].toString(), Qt::ISODate);
    if (type < int(DocumentType::Fiscal) || type > int(DocumentType::CashInOut) || !time.isValid() ||
        !object["lines"].isArray())
        return std::nullopt;
    Document document{.type = DocumentType(type),
                      .zNumber = object["zNumber"].toInt(),
                      .receiptNumber = object["receiptNumber"].toInt(),
                      .time = time};
    for (const QJsonValue line : object["lines"].toArray())
        document.lines += line.toString();
    return document;
}

} // namespace

QByteArray keptState(const DeviceState& state) {
    QJsonObject numbers;
    for (const QString& name : counters)
        numbers[name] = state.parameters.text(name);
    QJsonArray journal;
    for (const Document& document : state.journal.documents())
        journal += documentObject(document);
    return QJsonDocument(QJsonObject{{"counters", numbers}, {"journal", journal}})
        .toJson(QJsonDocument::Compact);
}

bool restoreKeptState(DeviceState& state, const QByteArray& kept) {
    const QJsonObject whole = QJsonDocument::fromJson(kept).object();
    const QJsonObject numbers = whole["counters"].toObject();
    Journal journal;
    for (const QJsonValue value : whole["journal"].toArray()) {
        const std::optional<Document> document = documentFrom(value);
        if (!document)
            return false;
        journal.add(*document);
    }
    for (const QString& name : counters) {
        bool number = false;
        numbers[name].toString().toLongLong(&number);
        if (!number)
            return false;
    }
    for (const QString& name : counters)
        state.parameters.set(name, numbers[name].toString());
    state.journal = std::move(journal);
    return true;
}

} // namespace vexo::sim
