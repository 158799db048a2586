#include "front/forms/form_frame.h"

#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "front/forms/navigation.h"
#include "front/forms/page_table.h"
#include "front/pages/connect_page.h"
#include "front/widgets/controls.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace vexo::front {
namespace {

constexpr int treeWidth = 222;
constexpr QSize initialSize(1010, 720);

class BoldRoots : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(!index.parent().isValid());
    }
};

} // namespace

FormFrame::FormFrame(TdataM& dataM, Profile profile, const QString& name)
    : dataM(dataM), profile_(profile), tvMain_(new QTreeWidget), pcMain_(new QStackedWidget),
      mmRefresh_(new QAction("Refresh data", this)), messagePanel_(makeLabel({})) {
    setObjectName(name);
    setWindowTitle("VEXO Front application");
    setCentralWidget(new QWidget);
    auto* halves = new QHBoxLayout(centralWidget());
    halves->setContentsMargins({});
    halves->setSpacing(0);
    halves->addWidget(tvMain_);
    halves->addWidget(pcMain_, 1);

    buildTree();
    buildPages();
    buildMenu();
    buildStatusBar();
    resize(initialSize);
}

void FormFrame::buildTree() {
    tvMain_->setObjectName("tvMain");
    tvMain_->setHeaderHidden(true);
    tvMain_->setRootIsDecorated(false);
    tvMain_->setItemsExpandable(false);
    tvMain_->setIndentation(14);
    tvMain_->setItemDelegate(new BoldRoots(tvMain_));
    tvMain_->setFixedWidth(treeWidth);

    QTreeWidgetItem* root = nullptr;
    for (const Node& node : nodesOf(profile_)) {
        if (node.root)
            root = new QTreeWidgetItem(tvMain_, {node.caption});
        else
            new QTreeWidgetItem(root, {node.caption});
    }

    const auto tvMainChange = [this] {
        if (!tvMain_->isEnabled())
            return;
        if (tvMain_->selectedItems().isEmpty()) {
            // A click below the last node must not leave the page without one.
            const QSignalBlocker quiet(tvMain_);
            tvMain_->setCurrentItem(tvMain_->currentItem());
            return;
        }
        dataM.actions.run("tvMainChange", [this] { navigate_ToSelectedPage(); });
    };
    // Queued, so that the tree is done with the click before the page is read.
    connect(tvMain_, &QTreeWidget::itemSelectionChanged, this, tvMainChange, Qt::QueuedConnection);
    connect(&dataM.actions, &ActionRunner::busyChanged, this, &FormFrame::enableTree);
}

void FormFrame::enableTree(bool busy) {
    if (busy && tvMain_->hasFocus()) {
        // Left to itself, the tree would pass the focus on to some control of the page.
        treeFocusPending_ = true;
        tvMain_->clearFocus();
    }
    tvMain_->setEnabled(connected_ && !busy);
    if (!tvMain_->isEnabled() || !std::exchange(treeFocusPending_, false))
        return;
    if (!focusWidget())
        tvMain_->setFocus();
}

void FormFrame::buildPages() {
    pcMain_->setObjectName("pcMain");
    pages_ = makePages({.dataM = dataM, .profile = profile_});
    for (Page* page : pages_) {
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        area->setWidget(page);
        pcMain_->addWidget(area);
    }
}

void FormFrame::buildMenu() {
    mmRefresh_->setObjectName("mmRefresh");
    menuBar()->addAction(mmRefresh_);
    connect(mmRefresh_, &QAction::triggered, this,
            [this] { dataM.actions.run("mmRefreshClick", [this] { refreshSelectedPage(); }); });
}

void FormFrame::buildStatusBar() {
    statusBar()->setObjectName("sbMessages");
    QLabel* heading = makeLabel({}, "Status: ");
    heading->setFixedWidth(treeWidth);
    heading->setIndent(4);
    messagePanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    messagePanel_->setIndent(10);
    // Permanent, or the menu's empty status tip would hide them.
    statusBar()->addPermanentWidget(heading);
    statusBar()->addPermanentWidget(messagePanel_, 1);

    connect(&dataM.link, &DeviceLink::statusTextChanged, this, [this](const QString& text) {
        if (isVisible())
            showStatus(text);
    });
    connect(&dataM.link, &DeviceLink::callFailed, this, [this](const QString& message) {
        if (!isVisible())
            return;
        if (dataM.ShowErr) {
            showStatus({});
            showInfo(this, message);
        } else {
            messagePanel_->setForegroundRole(QPalette::BrightText);
        }
    });
}

void FormFrame::showStatus(const QString& text) {
    // Every command that succeeds clears the panel, which need not be painted again for that.
    if (text.isEmpty() && statusText().isEmpty())
        return;
    messagePanel_->setForegroundRole(QPalette::WindowText);
    messagePanel_->setText(text);
    messagePanel_->setToolTip(text.toHtmlEscaped());
}

QString FormFrame::statusText() const {
    return messagePanel_->text();
}

Page* FormFrame::page(const QString& name) const {
    for (Page* page : pages_)
        if (page->objectName() == name)
            return page;
    return nullptr;
}

Page* FormFrame::activePage() const {
    return pages_[pcMain_->currentIndex()];
}

ConnectPage& FormFrame::connectPage() const {
    return static_cast<ConnectPage&>(*page("tsConnect"));
}

void FormFrame::showConnectionState(bool connected) {
    connected_ = connected;
    mmRefresh_->setEnabled(connected);
    treeFocusPending_ = connected;
    enableTree(dataM.actions.isBusy());
    if (connected) {
        expandTree();
    } else {
        tvMain_->collapseAll();
        showPage("tsConnect");
    }
    for (Page* page : pages_) {
        page->setEnabled(connected || page == &connectPage());
        logged("SetConnected", [&] { page->connectionChanged(connected); });
    }
}

void FormFrame::expandTree() {
    constexpr int paddingAndScrollBar = 32;
    tvMain_->expandAll();
    const QAbstractItemView* view = tvMain_;
    tvMain_->setFixedWidth(std::max(treeWidth, view->sizeHintForColumn(0) + paddingAndScrollBar));
}

void FormFrame::openFirstPage() {
    {
        const QSignalBlocker quiet(tvMain_);
        tvMain_->setCurrentItem(tvMain_->topLevelItem(0));
    }
    navigate_ToSelectedPage();
    if (statusText().isEmpty())
        showStatus(dataM.errMsg.msg_ConnectedOK);
}

const Node* FormFrame::selectedNode() const {
    QTreeWidgetItemIterator item(tvMain_);
    for (const Node& node : nodesOf(profile_)) {
        if (!*item)
            break;
        if ((*item)->isSelected())
            return &node;
        ++item;
    }
    return nullptr;
}

void FormFrame::showPage(const QString& name) {
    pcMain_->setCurrentIndex(static_cast<int>(pages_.indexOf(page(name))));
}

void FormFrame::navigate_ToSelectedPage() {
    const Node* node = selectedNode();
    if (!node)
        return;
    showPage(node->serviceOnly && dataM.ClientVer ? "tsClientVersion" : node->page);
    refreshSelectedPage();
}

void FormFrame::refreshSelectedPage() {
    const Node* node = selectedNode();
    if (Page* target = node ? page(node->reads ? node->reads : node->page) : nullptr)
        logged("mmRefreshClick", [target] { target->refresh(); });
}

} // namespace vexo::front
