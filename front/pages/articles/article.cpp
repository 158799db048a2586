#include "front/pages/articles/article.h"

#include "front/core/errors.h"
#include "platform/code_page.h"

#include <climits>

namespace vexo::front {
namespace {

/// Exactly one of the three members is set.
struct FieldType {
    const char* name;
    std::optional<int> Article::*integer = nullptr;
    int least = INT_MIN;
    int most = INT_MAX;
    Decimal Article::*amount = nullptr;
    int decimals = 0;
    QString Article::*text = nullptr;
    int longest = 0;
};

constexpr FieldType fieldTypes[articleFieldCount] = {
    {.name = "PLU", .integer = &Article::PLU, .least = 1, .most = highestPlu},
    {.name = "Name", .text = &Article::Name, .longest = 72},
    {.name = "VAT", .text = &Article::VAT, .longest = 1},
    {.name = "Stock", .integer = &Article::Stock, .least = 1, .most = 99},
    {.name = "Dept", .integer = &Article::Dept},
    {.name = "PriceType", .integer = &Article::PriceType},
    {.name = "Price", .amount = &Article::Price, .decimals = 2},
    {.name = "Turnover", .amount = &Article::Turnover, .decimals = 2},
    {.name = "SoldQty", .amount = &Article::SoldQty, .decimals = 3},
    {.name = "StockQty", .amount = &Article::StockQty, .decimals = 3},
    {.name = "MUnit", .integer = &Article::MUnit, .least = 0, .most = 19},
    {.name = "Bar1", .text = &Article::Bar1, .longest = 13},
    {.name = "Bar2", .text = &Article::Bar2, .longest = 13},
    {.name = "Bar3", .text = &Article::Bar3, .longest = 13},
    {.name = "Bar4", .text = &Article::Bar4, .longest = 13},
};

const FieldType& typeOf(ArticleField field) {
    return fieldTypes[static_cast<int>(field)];
}

std::optional<int> checkedInteger(const FieldType& type, const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const int value = toInteger(text);
    if (value < type.least || value > type.most)
        throw Error(QString("%1 is not between %2 and %3").arg(value).arg(type.least).arg(type.most));
    return value;
}

Decimal checkedAmount(const FieldType& type, const QString& text) {
    return text.isEmpty() ? Decimal() : toDecimal(text, type.decimals);
}

/// Counted as the device gets them, so that a letter and its mark take up one place, as on the receipt.
QString checkedText(const FieldType& type, const QString& text) {
    if (const qsizetype length = encodedLength(text); length > type.longest)
        throw Error(
            QString("the text has %1 characters, and there is room for %2").arg(length).arg(type.longest));
    return text;
}

} // namespace

QString nameOf(ArticleField field) {
    return typeOf(field).name;
}

bool isNumeric(ArticleField field) {
    return !typeOf(field).text;
}

int decimalsOf(ArticleField field) {
    return typeOf(field).decimals;
}

QString fieldText(const Article& article, ArticleField field) {
    const FieldType& type = typeOf(field);
    if (type.text)
        return article.*type.text;
    if (type.amount)
        return (article.*type.amount).toString(type.decimals);
    const std::optional<int>& value = article.*type.integer;
    return value ? QString::number(*value) : QString();
}

void setField(Article& article, ArticleField field, const QString& text) {
    const FieldType& type = typeOf(field);
    try {
        if (type.text)
            article.*type.text = checkedText(type, text);
        else if (type.amount)
            article.*type.amount = checkedAmount(type, text);
        else
            article.*type.integer = checkedInteger(type, text);
    } catch (const Error& error) {
        throw Error(nameOf(field) + ": " + error.what());
    }
}

} // namespace vexo::front
