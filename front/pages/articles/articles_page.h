// "Sale mode & items": edits the device's articles in a table, and leads to the sales screen.
#pragma once

#include "front/pages/articles/article_transfer.h"
#include "front/pages/page.h"

class QMenu;
class QProgressBar;

namespace vexo::front {

class ArticleGrid;
class TfmSales;
class TfmSelect;

class ArticlesPage : public Page {
public:
    explicit ArticlesPage(const PageContext& context);

    void refresh() override;

private:
    /// What the one popup menu does: the operation of the button that opened it.
    enum class ItemsAction { Read, Send, Delete, Export };

    Button* menuButton(const QString& name, const QString& caption, ItemsAction action);
    QAction* addMenuItem(const QString& name, const QString& caption, void (ArticlesPage::*handler)());
    void ArticlesControls();
    void beginOperation();

    void All1Click();
    void Range1Click();
    void popmiSelectedClick();
    void SaveInRange(PluRange range);
    void saveRows(const QString& routine, const Rows& rows);
    QString whereSendingStopped(const Sending& sending) const;
    void DelSelectedInGrid();
    void exportRows(const Rows& rows);
    void bbtnImportClick();
    bool acceptChanges(const QStringList& changes);
    /// Logs a failure of the body and tells the user of it.
    void withFile(const QString& routine, const QString& failure, const std::function<void()>& body);
    void bbtn_SalesClick();

    ArticleTable* kbmArticles_;
    ArticleTransfer transfer_;
    ArticleGrid* grid_;
    TfmSelect* fmSelect_;
    TfmSales* fmSales_;
    QMenu* popmItems_;
    QAction* popmiSelected_;
    ItemsAction itemsAction_ = ItemsAction::Read;
    QList<Button*> needingRows_;
    Button* bbtnStopRead_;
    QProgressBar* gProgress_;
};

} // namespace vexo::front
