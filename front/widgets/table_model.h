// The base of the tables that grids show. It holds the columns, whose labels the language file translates;
// a subclass holds the rows.
#pragma once

#include <QAbstractTableModel>

namespace vexo::front {

/// To be translated, a table has to exist from the program's start, as a descendant of one of the two forms.
class TableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Field {
        QString name;
        QString label; ///< the name when left empty
    };

    TableModel(const QString& name, QList<Field> fields, QObject* parent = nullptr);

    const QList<Field>& fields() const { return fields_; }
    void setLabel(int column, const QString& label);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Field> fields_;
};

} // namespace vexo::front
