#include "front/pages/articles/articles_page.h"

#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "front/pages/articles/article_grid.h"
#include "front/pages/articles/range_dialog.h"
#include "front/pages/settings/fiscalization_page.h"
#include "front/pages/settings/list_pages.h"
#include "front/sales/sales_screen.h"
#include "front/widgets/gauge.h"

#include <QFile>
#include <QMenu>

namespace vexo::front {
namespace {

std::optional<QString> chooseCsvFile(QWidget* owner, FileChoice::Kind kind) {
    return choosePath(owner, {.kind = kind, .filter = "csv (*.csv)", .defaultSuffix = "csv"});
}

} // namespace

ArticlesPage::ArticlesPage(const PageContext& context)
    : Page(context, "tsArticles", "Sale mode && items"), kbmArticles_(new ArticleTable(this)),
      transfer_(*kbmArticles_, link, actions), grid_(new ArticleGrid(*kbmArticles_)),
      fmSelect_(new TfmSelect(link, this)), fmSales_(new TfmSales(dataM, this)), popmItems_(new QMenu(this)),
      bbtnStopRead_(stopButton("bbtnStopRead", "Stop")), gProgress_(makeGauge("gProgress")) {
    Button* read = menuButton("bbtnReadItems", "Read items...", ItemsAction::Read);
    Button* send = menuButton("bbtnSendItems", "Send items...", ItemsAction::Send);
    Button* remove = menuButton("bbtnDelete", "Delete items...", ItemsAction::Delete);
    Button* import = actionButton("bbtnImport", "Import...", [this] { bbtnImportClick(); });
    Button* exportFile = menuButton("bbtnExport", "Export...", ItemsAction::Export);
    Button* clear = actionButton("bbtnClear", "Clear table", [this] { kbmArticles_->clear(); });
    auto* sales = new Button(actions, "bbtn_Sales", "Sale log in...");
    sales->setProperty("role", "primary");
    connect(sales, &Button::clicked, this, &ArticlesPage::bbtn_SalesClick);
    needingRows_ = {send, exportFile, clear};

    add(row({read, send, remove, bbtnStopRead_, stretch, sales}));
    addGrowing(grid_);
    add(columns({row({import, exportFile, clear}), gProgress_}));

    popmItems_->setObjectName("popmItems");
    addMenuItem("All1", "All", &ArticlesPage::All1Click);
    addMenuItem("Range1", "Range...", &ArticlesPage::Range1Click);
    popmiSelected_ = addMenuItem("popmiSelected", "Selected in grid", &ArticlesPage::popmiSelectedClick);
    popmiSelected_->setEnabled(false);

    transfer_.OnProgress = [this](int done, int total) {
        gProgress_->setMaximum(total);
        gProgress_->setValue(done);
    };
    connect(kbmArticles_, &ArticleTable::modelReset, this, &ArticlesPage::ArticlesControls);
    connect(kbmArticles_, &ArticleTable::rowsInserted, this, &ArticlesPage::ArticlesControls);
    ArticlesControls();
}

void ArticlesPage::refresh() {
    auto* fiscalization = sibling<FiscalizationPage>();
    fiscalization->refresh();
    const bool vatRegistered = fiscalization->isVatRegistered();
    grid_->setVatChoices(vatRegistered ? QStringList{"A", "B", "C", "D", "E", "F", "G"}
                                       : QStringList{"E", "F"});
}

Button* ArticlesPage::menuButton(const QString& name, const QString& caption, ItemsAction action) {
    auto* button = new Button(actions, name, caption);
    connect(button, &Button::clicked, this, [this, button, action] {
        if (!grid_->post())
            return;
        itemsAction_ = action;
        popmiSelected_->setVisible(action != ItemsAction::Read);
        popmiSelected_->setEnabled(!grid_->selectedRows().isEmpty());
        popmItems_->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

QAction* ArticlesPage::addMenuItem(const QString& name, const QString& caption,
                                   void (ArticlesPage::*handler)()) {
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    popmItems_->addAction(item);
    connect(item, &QAction::triggered, this, [this, name, handler] {
        actions.run(name + "Click", [this, handler] {
            beginOperation();
            (this->*handler)();
        });
    });
    return item;
}

void ArticlesPage::ArticlesControls() {
    for (Button* button : needingRows_)
        button->setAvailable(!kbmArticles_->isEmpty());
}

void ArticlesPage::beginOperation() {
    gProgress_->reset();
    bbtnStopRead_->setAvailable(true);
}

void ArticlesPage::All1Click() {
    switch (itemsAction_) {
    case ItemsAction::Read:
        if (const std::optional<PluRange> range = transfer_.findFirstAndLast())
            transfer_.ReadItems_inRange(*range);
        break;
    case ItemsAction::Send:
        saveRows("SaveAllInGrid", kbmArticles_->allRows());
        break;
    case ItemsAction::Delete:
        bbtnStopRead_->setAvailable(false);
        if (transfer_.DelAll())
            showInfo(errMsg.msgAllItemsClear);
        break;
    case ItemsAction::Export:
        exportRows(kbmArticles_->everyRowInPluOrder());
        break;
    }
}

void ArticlesPage::Range1Click() {
    const std::optional<PluRange> range = fmSelect_->ask();
    if (!range)
        return;
    switch (itemsAction_) {
    case ItemsAction::Read:
        transfer_.ReadItems_inRange(*range);
        break;
    case ItemsAction::Send:
        SaveInRange(*range);
        break;
    case ItemsAction::Delete:
        if (transfer_.DelInRange(*range))
            showInfo(errMsg.msgItemsClear);
        break;
    case ItemsAction::Export:
        exportRows(kbmArticles_->rowsIn(*range));
        break;
    }
}

void ArticlesPage::popmiSelectedClick() {
    if (itemsAction_ == ItemsAction::Send)
        saveRows("SaveSelected_inGrid", grid_->selectedRows());
    else if (itemsAction_ == ItemsAction::Delete)
        DelSelectedInGrid();
    else if (itemsAction_ == ItemsAction::Export)
        exportRows(grid_->selectedRows());
}

void ArticlesPage::SaveInRange(PluRange range) {
    if (kbmArticles_->contains(range.first) && kbmArticles_->contains(range.last))
        saveRows("SaveInRange", kbmArticles_->rowsIn(range));
}

void ArticlesPage::saveRows(const QString& routine, const Rows& rows) {
    prefixed(exceptionText(routine, {}), [&] {
        const Sending sending = transfer_.saveRows(rows);
        if (sending.isComplete())
            showInfo(errMsg.msg_DataSavedTodevice);
        else if (sending.stoppedAt)
            showError(this, whereSendingStopped(sending));
    });
}

QString ArticlesPage::whereSendingStopped(const Sending& sending) const {
    const QString plu = fieldText(*sending.stoppedAt, ArticleField::PLU);
    const QString why = sending.failure.message.trimmed();
    return (sending.failure.isRefusal() ? errMsg.msgItemRefused.arg(plu, why)
                                        : errMsg.msgItemUnanswered.arg(plu, why)) +
           "\r\n" + errMsg.msgItemsSent.arg(sending.sent).arg(sending.total);
}

void ArticlesPage::DelSelectedInGrid() {
    const int cursor = grid_->currentRow();
    if (!transfer_.deleteRows(grid_->selectedRows()))
        return;
    showInfo(errMsg.msgItemsClear);
    grid_->moveCursor(cursor);
}

void ArticlesPage::exportRows(const Rows& rows) {
    const std::optional<QString> file = chooseCsvFile(this, FileChoice::Kind::Save);
    if (!file)
        return;
    withFile("TfmMain.CreateCSV", errMsg.msgExportFail, [&] {
        if (transfer_.CreateCSV(*file, rows))
            showInfo(errMsg.msgExportOK + "\r\n" + *file);
    });
}

void ArticlesPage::bbtnImportClick() {
    if (!kbmArticles_->isEmpty() && MyQuestion(this, errMsg.msgAreUsure, DialogMode::DefaultYes,
                                               "Import clears current table!") != MessageBox::Answer::Yes)
        return;
    const std::optional<QString> file = chooseCsvFile(this, FileChoice::Kind::Open);
    if (!file)
        return;
    if (!QFile::exists(*file)) {
        showInfo(errMsg.errMsgWrongFile);
        return;
    }
    beginOperation();
    withFile("importFromCsv", errMsg.msgImportFail, [&] {
        transfer_.importFromCsv(*file, [this](const QStringList& changes) { return acceptChanges(changes); });
    });
}

bool ArticlesPage::acceptChanges(const QStringList& changes) {
    // A box of every line of a large file would not fit on the screen.
    constexpr qsizetype listed = 20;
    QStringList lines = {errMsg.msgImportChanges};
    lines += changes.first(std::min(listed, changes.size()));
    if (changes.size() > listed)
        lines += errMsg.msgMoreChanges.arg(changes.size() - listed);
    lines += errMsg.msgImportAnyway;
    return MyQuestion(this, lines.join("\r\n"), DialogMode::DefaultYes, errMsg.msgWARNING) ==
           MessageBox::Answer::Yes;
}

void ArticlesPage::withFile(const QString& routine, const QString& failure,
                            const std::function<void()>& body) {
    try {
        body();
    } catch (const Error& error) {
        logError(exceptionText(routine, error.what()));
        showError(this, failure + "\r\n" + error.what());
    }
}

void ArticlesPage::bbtn_SalesClick() {
    bool ready = false;
    actions.run("bbtn_SalesClick", [&] {
        fmSales_->readDevice();
        fmSales_->setUnitNames(sibling<MeasureUnitsPage>()->readMunits());
        // Options that could not be read would be taken for switched off.
        ready = !actions.isStopRequested() && !link.isLost();
    });
    // Not within the action: everything done on the screen is an action of its own.
    if (ready)
        fmSales_->open();
}

} // namespace vexo::front
