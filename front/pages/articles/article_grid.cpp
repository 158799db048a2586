#include "front/pages/articles/article_grid.h"

#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "front/widgets/controls.h"
#include "front/widgets/layouts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMetaProperty>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace vexo::front {
namespace {

/// In digits; no column is narrower than its title.
int usualWidth(ArticleField field) {
    if (field == ArticleField::Name)
        return 26;
    if (field >= ArticleField::Bar1)
        return 15;
    if (field >= ArticleField::Price && field <= ArticleField::StockQty)
        return 10;
    return field == ArticleField::PLU ? 8 : 6;
}

} // namespace

/// Edits every field as text, and tells the user when the article won't take it.
class ArticleDelegate : public QStyledItemDelegate {
public:
    ArticleDelegate(ArticleTable& table, QWidget* grid)
        : QStyledItemDelegate(grid), table_(table), grid_(grid) {}

    QStringList vatChoices;
    mutable int refusals = 0;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (ArticleTable::fieldOf(index.column()) != ArticleField::VAT)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* list = new QComboBox(parent);
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems(vatChoices);
        return list;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        const QString text = editor->metaObject()->userProperty().read(editor).toString();
        Article article = table_.at(index.row());
        try {
            setField(article, ArticleTable::fieldOf(index.column()), text);
            table_.replace(index.row(), article);
        } catch (const Error& error) {
            ++refusals;
            // A box can't open while the editor is closing.
            const auto tell = [grid = grid_, message = QString(error.what())] { showError(grid, message); };
            QMetaObject::invokeMethod(grid_, tell, Qt::QueuedConnection);
        }
    }

private:
    ArticleTable& table_;
    QWidget* grid_;
};

ArticleGrid::ArticleGrid(ArticleTable& table)
    : table_(table), dbgArticles_(makeGrid("dbgArticles", &table)),
      delegate_(new ArticleDelegate(table, dbgArticles_)) {
    dbgArticles_->setItemDelegate(delegate_);
    dbgArticles_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgArticles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgArticles_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    dbgArticles_->setToolTip("To multi-select, use \"Ctrl\" and left click");
    dbgArticles_->horizontalHeader()->setSectionsClickable(false);
    setColumnWidths();
    connect(&table, &ArticleTable::headerDataChanged, this, &ArticleGrid::setColumnWidths);
    connect(dbgArticles_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ArticleGrid::rememberCurrentRow);

    setLayout(stack({dbgArticles_, row({makeNavigator()})}));
    layout()->setContentsMargins({});
}

QWidget* ArticleGrid::makeNavigator() {
    auto* navigator = new QWidget;
    navigator->setObjectName("DBNavigator1");
    auto* buttons = new QHBoxLayout(navigator);
    buttons->setContentsMargins({});
    buttons->setSpacing(2);
    const auto add = [&](const char* name, const char* symbol, const char* hint, std::function<void()> deed) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        button->setText(symbol);
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        button->setMinimumSize(36, 26);
        connect(button, &QToolButton::clicked, this, [this, deed = std::move(deed)] {
            deed();
            dbgArticles_->setFocus();
        });
        buttons->addWidget(button);
    };
    add("nbFirst", "|◀", "First record", [this] { goTo(0); });
    add("nbPrior", "◀", "Prior record", [this] { goTo(currentRow() - 1); });
    add("nbNext", "▶", "Next record", [this] { goTo(currentRow() + 1); });
    add("nbLast", "▶|", "Last record", [this] { goTo(table_.rowCount() - 1); });
    buttons->addSpacing(10);
    add("nbInsert", "+", "Insert record", [this] { insertRow(); });
    add("nbDelete", "−", "Delete record", [this] { deleteRow(); });
    add("nbPost", "✓", "Post edit", [this] { post(); });
    add("nbCancel", "✕", "Cancel edit", [this] { cancel(); });
    return navigator;
}

void ArticleGrid::setColumnWidths() {
    QHeaderView* titles = dbgArticles_->horizontalHeader();
    const int digit = fontMetrics().horizontalAdvance('0');
    for (int column = 0; column < table_.columnCount(); ++column) {
        const int usual = digit * usualWidth(ArticleTable::fieldOf(column));
        titles->resizeSection(column, std::max(usual, titles->sectionSizeHint(column)));
    }
}

void ArticleGrid::setVatChoices(const QStringList& letters) {
    delegate_->vatChoices = letters;
}

bool ArticleGrid::post() {
    const int refusalsBefore = delegate_->refusals;
    if (QWidget* editor = dbgArticles_->indexWidget(dbgArticles_->currentIndex()))
        Q_EMIT delegate_->commitData(editor);
    closeEditor();
    rememberCurrentRow();
    return delegate_->refusals == refusalsBefore;
}

void ArticleGrid::closeEditor() {
    if (QWidget* editor = dbgArticles_->indexWidget(dbgArticles_->currentIndex()))
        Q_EMIT delegate_->closeEditor(editor);
}

void ArticleGrid::rememberCurrentRow() {
    if (currentRow() >= 0)
        posted_ = table_.at(currentRow());
}

Rows ArticleGrid::selectedRows() const {
    Rows rows;
    std::vector<bool> taken(table_.rowCount());
    for (const QItemSelectionRange& range : dbgArticles_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (!taken[row])
                rows.append(row);
            taken[row] = true;
        }
    }
    return rows;
}

int ArticleGrid::currentRow() const {
    return dbgArticles_->currentIndex().row();
}

void ArticleGrid::moveCursor(int row) {
    if (table_.isEmpty())
        return;
    const int column = std::max(dbgArticles_->currentIndex().column(), 0);
    const QModelIndex cell = table_.index(std::clamp(row, 0, table_.rowCount() - 1), column);
    dbgArticles_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

void ArticleGrid::goTo(int row) {
    moveCursor(row);
    dbgArticles_->setCurrentIndex(dbgArticles_->currentIndex());
}

void ArticleGrid::insertRow() {
    post();
    const int row = currentRow() >= 0 ? currentRow() : table_.rowCount();
    table_.insert(row, {Article()});
    dbgArticles_->setCurrentIndex(table_.index(row, 0));
    posted_.reset();
}

void ArticleGrid::deleteRow() {
    const int row = currentRow();
    if (row < 0 ||
        MyQuestion(this, "Delete record?", DialogMode::DefaultYes, "Confirm") != MessageBox::Answer::Yes)
        return;
    table_.remove({row});
    goTo(row);
}

void ArticleGrid::cancel() {
    const int row = currentRow();
    if (row < 0)
        return;
    closeEditor();
    if (posted_)
        table_.replace(row, *posted_);
    else
        table_.remove({row});
    goTo(row);
}

} // namespace vexo::front
