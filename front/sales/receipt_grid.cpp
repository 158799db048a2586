#include "front/sales/receipt_grid.h"

#include "front/widgets/table_model.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <numeric>

namespace vexo::front {
namespace {

constexpr QColor evenRowColour(255, 247, 217);
constexpr QColor printedRowColour(210, 255, 210);
constexpr int rowNumberWidth = 28;

constexpr const char* look = R"(
QTableView { alternate-background-color: %1; }
QHeaderView::section { background: #e9edf2; color: #3c4858; padding: 4px 0; border: none;
                       border-right: 1px solid #d5dae1; border-bottom: 1px solid #d5dae1; }
QTableCornerButton::section { background: #e9edf2; border: none; }
)";

struct Column {
    const char* field;
    /// Without one the field's label serves, which the language file may translate.
    const char* title = nullptr;
    int usualWidth;
    int leastWidth;
    Qt::AlignmentFlag alignment = Qt::AlignRight;
};

constexpr Column gridColumns[] = {
    {.field = "PLU", .usualWidth = 68, .leastWidth = 89},
    {.field = "Name", .usualWidth = 191, .leastWidth = 161, .alignment = Qt::AlignLeft},
    {.field = "VAT", .usualWidth = 88, .leastWidth = 39, .alignment = Qt::AlignHCenter},
    {.field = "Price", .usualWidth = 85, .leastWidth = 69},
    {.field = "Qty", .title = "Quantity", .usualWidth = 94, .leastWidth = 75},
    {.field = "MU", .title = "UM", .usualWidth = 34, .leastWidth = 39, .alignment = Qt::AlignHCenter},
    {.field = "Discount_p", .title = "Discount/\nSurcharge\n%", .usualWidth = 64, .leastWidth = 69},
    {.field = "Discount_s", .title = "Discount/\nSurcharge\nsum", .usualWidth = 69, .leastWidth = 69},
    {.field = "Dept", .title = "Department", .usualWidth = 82, .leastWidth = 79},
    {.field = "Total", .usualWidth = 78, .leastWidth = 69},
};
constexpr int columnTotal = std::size(gridColumns);

QList<TableModel::Field> receiptFields() {
    QList<TableModel::Field> fields;
    for (const Column& column : gridColumns)
        fields.append({.name = column.field});
    return fields;
}

QString cellText(const ReceiptRow& row, ReceiptColumn column) {
    const auto shown = [](std::optional<Decimal> number, int digits) {
        return number ? number->toString(digits) : QString();
    };
    const auto discount = [&row](Decimal value) {
        return value == 0 && row.PLU == ReceiptRow::subtotalLine ? QString() : value.toString(2);
    };
    switch (column) {
    case ReceiptColumn::PLU:
        return QString::number(row.PLU);
    case ReceiptColumn::Name:
        return row.Name;
    case ReceiptColumn::VAT:
        return row.VAT;
    case ReceiptColumn::Price:
        return shown(row.Price, 2);
    case ReceiptColumn::Qty:
        return shown(row.Qty, 3);
    case ReceiptColumn::MU:
        return row.MU;
    case ReceiptColumn::Discount_p:
        return discount(row.Discount_p);
    case ReceiptColumn::Discount_s:
        return discount(row.Discount_s);
    case ReceiptColumn::Dept:
        return row.Dept ? QString::number(*row.Dept) : QString();
    case ReceiptColumn::Total:
        return shown(row.Total(), 2);
    }
    return {};
}

/// Every column gets the same share of the spare or missing room, down to its least width.
QList<int> columnWidths(int room) {
    QList<int> widths;
    for (const Column& column : gridColumns)
        widths.append(column.usualWidth);
    int share = (room - std::accumulate(widths.begin(), widths.end(), 0)) / columnTotal;
    for (QList<int> before; widths != before; share = -1) {
        before = widths;
        for (int column = 0; column < columnTotal; ++column)
            widths[column] = std::max(widths[column] + share, gridColumns[column].leastWidth);
        if (std::accumulate(widths.begin(), widths.end(), 0) <= room)
            break;
    }
    return widths;
}

} // namespace

/// Shows the rows as they were at the last `refresh`.
class ReceiptTable : public TableModel {
public:
    ReceiptTable(const Receipt& receipt, QObject* parent)
        : TableModel("fdmt_SALES", receiptFields(), parent), receipt_(receipt) {}

    void refresh() {
        beginResetModel();
        rows_ = receipt_.rows();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const ReceiptRow& row = rows_.at(index.row());
        if (role == Qt::DisplayRole)
            return cellText(row, static_cast<ReceiptColumn>(index.column()));
        if (role == Qt::TextAlignmentRole)
            return (gridColumns[index.column()].alignment | Qt::AlignVCenter).toInt();
        if (role == Qt::BackgroundRole && row.Printed)
            return printedRowColour;
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && gridColumns[section].title)
            return gridColumns[section].title;
        return TableModel::headerData(section, orientation, role);
    }

private:
    const Receipt& receipt_;
    QList<ReceiptRow> rows_;
};

ReceiptGrid::ReceiptGrid(const Receipt& receipt) : fdmt_SALES_(new ReceiptTable(receipt, this)) {
    setObjectName("dbgeh_Sales");
    setToolTip("Use ENTER or DoubleClick to edit fields");
    setModel(fdmt_SALES_);
    setFrameShape(NoFrame);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setStyleSheet(QString(look).arg(evenRowColour.name()));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setMinimumWidth(rowNumberWidth);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 2);
    connect(this, &QTableView::doubleClicked, this, [this] { OnDoubleClick(); });
}

void ReceiptGrid::refresh() {
    const int rowsBefore = fdmt_SALES_->rowCount();
    const int row = currentRow();
    const ReceiptColumn column = currentColumn();
    fdmt_SALES_->refresh();
    const int last = fdmt_SALES_->rowCount() - 1;
    select(last >= rowsBefore ? last : std::min(row, last), column);
}

ReceiptColumn ReceiptGrid::currentColumn() const {
    return static_cast<ReceiptColumn>(std::max(currentIndex().column(), 0));
}

void ReceiptGrid::select(int row, ReceiptColumn column) {
    setCurrentIndex(fdmt_SALES_->index(row, static_cast<int>(column)));
}

QPoint ReceiptGrid::cellPosition(ReceiptColumn column) {
    const QModelIndex cell = currentIndex().siblingAtColumn(static_cast<int>(column));
    scrollTo(cell);
    return viewport()->mapToGlobal(visualRect(cell).topLeft());
}

bool ReceiptGrid::event(QEvent* event) {
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!key || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || currentRow() < 0)
        return QTableView::event(event);
    const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
    const int column = std::clamp(currentIndex().column() + (back ? -1 : 1), 0, columnTotal - 1);
    select(currentRow(), static_cast<ReceiptColumn>(column));
    return true;
}

void ReceiptGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnEnter();
    else
        QTableView::keyPressEvent(event);
}

void ReceiptGrid::resizeEvent(QResizeEvent* event) {
    FixDBGridColumnsWidth();
    QTableView::resizeEvent(event);
}

void ReceiptGrid::FixDBGridColumnsWidth() {
    const QList<int> widths = columnWidths(viewport()->width());
    for (int column = 0; column < columnTotal; ++column)
        setColumnWidth(column, widths[column]);
}

} // namespace vexo::front
