#include "front/pages/parameters/numbered_list.h"

#include "front/core/errors.h"
#include "front/link/device_link.h"
#include "front/widgets/controls.h"
#include "platform/formats.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vexo::front {
namespace {

constexpr int idColumn = 0;
constexpr int textColumn = 1;
constexpr int highestPluCode = 99'999;

bool isPluCode(const QString& text) {
    const int code = parseInteger(text).value_or(-1);
    return code >= 0 && code <= highestPluCode;
}

class CellEditor : public QStyledItemDelegate {
public:
    CellEditor(EditOptions options, QObject* parent)
        : QStyledItemDelegate(parent), options_(std::move(options)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        EditOptions options = options_;
        // 0 sets no limit, which a text of the device must not bring in.
        if (options.maxLength > 0)
            options.maxLength = std::max(options.maxLength, static_cast<int>(index.data().toString().size()));
        QLineEdit* edit = makeEdit({}, options);
        edit->setParent(parent);
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        return edit;
    }

private:
    EditOptions options_;
};

} // namespace

NumberedList::NumberedList(const Description& description, QObject* parent)
    : TableModel(
          description.table,
          {{.name = "ID", .label = description.idLabel},
           {.name = description.kind == Kind::PluCodes ? "PLU" : "Text", .label = description.textLabel}},
          parent),
      description_(description), rows_(hasFixedRows() ? description.count : 0) {}

QTableView* NumberedList::makeView() {
    QTableView* grid = makeGrid(description_.grid, this);
    const EditOptions options{.maxLength = description_.maxLength,
                              .digitsOnly = description_.kind == Kind::PluCodes};
    grid->setItemDelegateForColumn(textColumn, new CellEditor(options, grid));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setSectionResizeMode(idColumn, QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return grid;
}

bool NumberedList::read(DeviceLink& link) {
    if (!hasFixedRows())
        forget();
    for (int index = 0; index < description_.count; ++index) {
        const Answer answer = link.readParameter(description_.parameter, index);
        if (!answer)
            return false;
        store(index, answer.value());
    }
    return true;
}

void NumberedList::store(int index, const QString& text) {
    if (description_.kind == Kind::PluCodes && !text.isEmpty() && !isPluCode(text))
        throw Error('\'' + text + "' is not a valid PLU code");
    if (index < rows_.size()) {
        rows_[index] = {.text = text};
        Q_EMIT dataChanged(createIndex(index, textColumn), createIndex(index, textColumn));
    } else {
        beginInsertRows({}, index, index);
        rows_.append({.text = text});
        endInsertRows();
    }
}

QList<ParameterWrite> NumberedList::writes() const {
    QList<ParameterWrite> writes;
    for (int index = 0; index < rows_.size(); ++index) {
        const Row& row = rows_[index];
        const bool emptyLine = hasFixedRows() && row.text == QString();
        if (row.edited || !row.text || emptyLine || canBeWrittenBack(*row.text))
            writes.append({.name = description_.parameter, .index = index, .value = row.text});
    }
    return writes;
}

QList<std::optional<QString>> NumberedList::values() const {
    QList<std::optional<QString>> values;
    for (const Row& row : rows_) {
        const std::optional<QString> value = row.text && !row.edited ? verbatim(*row.text) : row.text;
        if (row.text && !value)
            throw InputError(QString(R"(Row %1 contains "\t", "\n" or "\r" and can't be saved as it is.)")
                                 .arg(values.size() + description_.firstId));
        values.append(value);
    }
    return values;
}

QStringList NumberedList::texts() const {
    QStringList texts;
    for (const Row& row : rows_)
        texts.append(row.text.value_or(QString()));
    return texts;
}

void NumberedList::forget() {
    beginResetModel();
    rows_ = QList<Row>(hasFixedRows() ? description_.count : 0);
    endResetModel();
}

int NumberedList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant NumberedList::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole && index.column() == idColumn)
        return Qt::AlignCenter;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (index.column() == idColumn)
        return index.row() + description_.firstId;
    return rows_[index.row()].text.value_or(QString());
}

Qt::ItemFlags NumberedList::flags(const QModelIndex& index) const {
    return TableModel::flags(index).setFlag(Qt::ItemIsEditable, index.column() == textColumn);
}

bool NumberedList::setData(const QModelIndex& index, const QVariant& value, int role) {
    const QString text = value.toString();
    if (role != Qt::EditRole || index.column() != textColumn)
        return false;
    if (description_.kind == Kind::PluCodes && !isPluCode(text))
        return false;
    // An editor that was only opened and left has edited nothing.
    if (text != index.data().toString()) {
        rows_[index.row()] = {.text = text, .edited = true};
        Q_EMIT dataChanged(index, index);
    }
    return true;
}

} // namespace vexo::front
