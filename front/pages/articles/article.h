// An article of the device, and its fields as the text that the grid, the CSV file and the device use.
#pragma once

#include "front/core/decimal.h"

namespace vexo::front {

inline constexpr int highestPlu = 200'000;

struct Article {
    /// 1 to `highestPlu`.
    std::optional<int> PLU;
    QString Name;
    /// The group's letter; a digit or a small letter will do for sending.
    QString VAT;
    /// The item group.
    std::optional<int> Stock;
    std::optional<int> Dept;
    std::optional<int> PriceType;
    Decimal Price;
    Decimal Turnover;
    Decimal SoldQty;
    Decimal StockQty;
    std::optional<int> MUnit = 0;
    QString Bar1;
    QString Bar2;
    QString Bar3;
    QString Bar4;

    bool operator==(const Article&) const = default;
};

/// In the order of the CSV file.
enum class ArticleField {
    PLU,
    Name,
    VAT,
    Stock,
    Dept,
    PriceType,
    Price,
    Turnover,
    SoldQty,
    StockQty,
    MUnit,
    Bar1,
    Bar2,
    Bar3,
    Bar4,
};

inline constexpr int articleFieldCount = 15;

QString nameOf(ArticleField field);
bool isNumeric(ArticleField field);

/// Of an amount field: the decimals that it keeps.
int decimalsOf(ArticleField field);
/// Money has two decimals, quantities three.
QString fieldText(const Article& article, ArticleField field);

/// An empty text empties the field, or makes an amount 0. Throws `Error`, with the article unchanged, for a
/// text that is no value of the field or lies outside its limits.
void setField(Article& article, ArticleField field, const QString& text);

} // namespace vexo::front
