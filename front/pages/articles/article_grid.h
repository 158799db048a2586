// The grid of the articles page with the navigator below it.
#pragma once

#include "front/pages/articles/article_table.h"

#include <QWidget>

class QTableView;

namespace vexo::front {

class ArticleDelegate;

class ArticleGrid : public QWidget {
public:
    explicit ArticleGrid(ArticleTable& table);

    /// What the VAT column's list offers.
    void setVatChoices(const QStringList& letters);

    /// Puts what is being typed into the table. False when the table refuses it, which the user is told.
    bool post();

    /// In the order in which they were selected.
    Rows selectedRows() const;
    int currentRow() const;
    /// To the row, or to the nearest one that exists, without selecting it.
    void moveCursor(int row);

private:
    void goTo(int row);
    QWidget* makeNavigator();
    void setColumnWidths();
    void closeEditor();
    void rememberCurrentRow();
    void insertRow();
    void deleteRow();
    void cancel();

    ArticleTable& table_;
    QTableView* dbgArticles_;
    ArticleDelegate* delegate_;
    /// What "Cancel edit" makes of the current row; nothing for a new row, which it takes out again.
    std::optional<Article> posted_;
};

} // namespace vexo::front
