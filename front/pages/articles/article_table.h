// The articles being edited, in the order in which they were read or entered, with an index by PLU.
#pragma once

#include "front/pages/articles/article.h"
#include "front/widgets/table_model.h"

namespace vexo::front {

/// Both ends belong to it.
struct PluRange {
    int first = 0;
    int last = 0;
};

/// Positions in the table.
using Rows = QList<int>;

class ArticleTable : public TableModel {
public:
    explicit ArticleTable(QObject* parent = nullptr);

    static ArticleField fieldOf(int column);

    const Article& at(int row) const { return articles_.at(row); }
    bool isEmpty() const { return articles_.isEmpty(); }
    Rows allRows() const;
    /// In PLU order; rows of one PLU keep the table's order.
    Rows rowsIn(PluRange range) const;
    /// The same order, and the rows without a PLU first.
    Rows everyRowInPluOrder() const;
    bool contains(int plu) const { return !rowsIn({plu, plu}).isEmpty(); }

    void assign(QList<Article> articles);
    void clear() { assign({}); }
    void insert(int row, const QList<Article>& articles);
    void append(const QList<Article>& articles) { insert(rowCount(), articles); }
    void replace(int row, const Article& article);
    /// In one pass over the table, however many rows there are.
    void remove(const Rows& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void buildIndex() const;

    QList<Article> articles_;
    /// All rows in PLU order. A change empties it, and the next look-up builds it again.
    mutable Rows index_;
    /// For each PLU, where its rows begin in the index.
    mutable std::vector<int> indexStarts_;
};

} // namespace vexo::front
