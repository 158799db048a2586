// A device parameter with many indexes, as a table of numbers and texts. The numbers are fixed, so a row is
// always saved under its own.
#pragma once

#include "front/pages/parameters/parameter_write.h"
#include "front/widgets/table_model.h"

class QTableView;

namespace vexo::front {

class DeviceLink;

class NumberedList : public TableModel {
public:
    enum class Kind {
        Names,      ///< has the rows that were read
        PluCodes,   ///< the same, with numbers for texts
        FixedLines, ///< always has all its rows, and saves an empty one as a blank
    };

    struct Description {
        QString table;
        QString grid;
        QString parameter;
        Kind kind = Kind::Names;
        QString idLabel;
        QString textLabel;
        int count = 0;
        int firstId = 1;
        /// For typing; a longer text of the device stays whole.
        int maxLength = 0;
    };

    NumberedList(const Description& description, QObject* parent);

    QTableView* makeView();
    void setCount(int count) { description_.count = count; }

    /// False when a failure has ended the read; the rows read until then stay. Throws `Error` for a PLU
    /// code that is none.
    bool read(DeviceLink& link);
    QList<ParameterWrite> writes() const;
    /// For a command that takes all rows; an unset one was neither read nor edited. An unedited row arrives
    /// as it was read, and where it can't this throws `InputError`.
    QList<std::optional<QString>> values() const;
    QStringList texts() const;
    void forget();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    struct Row {
        std::optional<QString> text;
        bool edited = false;
    };

    bool hasFixedRows() const { return description_.kind == Kind::FixedLines; }
    void store(int index, const QString& text);

    Description description_;
    QList<Row> rows_;
};

} // namespace vexo::front
