#include "front/pages/articles/article_table.h"

#include <numeric>

namespace vexo::front {
namespace {

struct Column {
    ArticleField field;
    const char* title = "";
};

constexpr Column gridColumns[] = {
    {ArticleField::PLU},
    {ArticleField::Name},
    {ArticleField::VAT},
    {ArticleField::Dept},
    {ArticleField::Stock},
    {ArticleField::PriceType},
    {ArticleField::Price},
    {ArticleField::SoldQty},
    {ArticleField::Turnover},
    {ArticleField::MUnit, "Measure unit"},
    {ArticleField::Bar1, "Barcode 1"},
    {ArticleField::Bar2, "Barcode 2"},
    {ArticleField::Bar3, "Barcode 3"},
    {ArticleField::Bar4, "Barcode 4"},
};

QList<TableModel::Field> labelledFields() {
    QList<TableModel::Field> fields;
    for (const Column& column : gridColumns)
        fields.append({.name = nameOf(column.field), .label = column.title});
    return fields;
}

Qt::Alignment alignmentOf(ArticleField field) {
    if (field == ArticleField::VAT)
        return Qt::AlignCenter;
    return Qt::AlignVCenter | (isNumeric(field) ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

ArticleTable::ArticleTable(QObject* parent) : TableModel("kbmArticles", labelledFields(), parent) {}

ArticleField ArticleTable::fieldOf(int column) {
    return gridColumns[column].field;
}

Rows ArticleTable::allRows() const {
    Rows rows(articles_.size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

Rows ArticleTable::rowsIn(PluRange range) const {
    if (index_.isEmpty())
        buildIndex();
    const auto startOf = [this](int plu) { return indexStarts_[std::clamp(plu, 1, highestPlu + 1)]; };
    const int begin = startOf(range.first);
    return index_.mid(begin, std::max(startOf(std::min(range.last, highestPlu) + 1) - begin, 0));
}

Rows ArticleTable::everyRowInPluOrder() const {
    if (index_.isEmpty())
        buildIndex();
    return index_;
}

/// A counting sort, which takes two passes over the table. Rows without a PLU come first.
void ArticleTable::buildIndex() const {
    indexStarts_.assign(highestPlu + 2, 0);
    for (const Article& article : articles_)
        ++indexStarts_[article.PLU.value_or(0) + 1];
    std::partial_sum(indexStarts_.begin(), indexStarts_.end(), indexStarts_.begin());
    std::vector<int> next = indexStarts_;
    index_.resize(articles_.size());
    for (int row = 0; row < index_.size(); ++row)
        index_[next[at(row).PLU.value_or(0)]++] = row;
}

void ArticleTable::assign(QList<Article> articles) {
    beginResetModel();
    articles_ = std::move(articles);
    index_.clear();
    endResetModel();
}

void ArticleTable::insert(int row, const QList<Article>& articles) {
    if (articles.isEmpty())
        return;
    beginInsertRows({}, row, row + static_cast<int>(articles.size()) - 1);
    articles_.insert(row, articles.size(), {});
    std::copy(articles.begin(), articles.end(), articles_.begin() + row);
    index_.clear();
    endInsertRows();
}

void ArticleTable::replace(int row, const Article& article) {
    articles_[row] = article;
    index_.clear();
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ArticleTable::remove(const Rows& rows) {
    if (rows.isEmpty())
        return;
    std::vector<bool> doomed(articles_.size());
    for (const int row : rows)
        doomed[row] = true;
    QList<Article> kept;
    kept.reserve(articles_.size());
    for (int row = 0; row < rowCount(); ++row)
        if (!doomed[row])
            kept.append(at(row));
    assign(std::move(kept));
}

int ArticleTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(articles_.size());
}

QVariant ArticleTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const ArticleField field = fieldOf(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return fieldText(at(index.row()), field);
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(field).toInt();
    return {};
}

Qt::ItemFlags ArticleTable::flags(const QModelIndex& index) const {
    return TableModel::flags(index) | Qt::ItemIsEditable;
}

} // namespace vexo::front
