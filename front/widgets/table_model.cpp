#include "front/widgets/table_model.h"

namespace vexo::front {

TableModel::TableModel(const QString& name, QList<Field> fields, QObject* parent)
    : QAbstractTableModel(parent), fields_(std::move(fields)) {
    setObjectName(name);
    for (Field& field : fields_)
        if (field.label.isEmpty())
            field.label = field.name;
}

void TableModel::setLabel(int column, const QString& label) {
    fields_[column].label = label;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return fields_.value(section).label;
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vexo::front
