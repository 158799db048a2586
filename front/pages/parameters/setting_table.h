// The device parameters that a page shows in its controls. The table remembers which of them were read from
// the connected device or edited, because only those may be written.
#pragma once

#include "front/link/model_traits.h"
#include "front/pages/parameters/bindings.h"
#include "front/pages/parameters/parameter_write.h"

#include <QObject>

#include <vector>

namespace vexo::front {

class DeviceLink;

enum class FailedRead { Ends, KeepsControl, ResetsControl };
enum class FailedWrite { Ends, GoesOn };

struct Setting {
    QString name;
    Binding binding;
    std::optional<int> index;
    /// The models that have the parameter; empty for all. On any other the control is disabled.
    QList<TDeviceModel> models;
    FailedRead failedRead = FailedRead::Ends;
    FailedWrite failedWrite = FailedWrite::Ends;
    /// For a control that can't show every value of its parameter.
    bool onlyWhenChanged = false;
    /// Moves the write behind the last one of this parameter.
    QString savedAfter;
};

class SettingTable : private QObject {
public:
    explicit SettingTable(DeviceLink& link) : link_(link) {}

    /// The order of adding is the order of reading and saving. The controls must still show their defaults.
    void add(const QList<Setting>& settings);
    /// Makes all settings those of another index. What was read goes; what was edited stays.
    void setIndex(int index);

    /// False when a failure has ended the read.
    bool read();
    /// What a save has to send. Throws for a value that can't be converted and for an unusable password.
    QList<ParameterWrite> collectWrites();
    /// For commands that take several values at once; an unset one was neither read nor edited.
    QList<std::optional<QString>> values() const;
    /// Puts the controls back to their defaults.
    void forget();

private:
    struct Row {
        Setting setting;
        QList<std::function<void()>> resetters;
        bool wasRead = false;
        bool edited = false;
        /// What the controls stood for after the read; kept only for `onlyWhenChanged`.
        std::optional<QString> valueRead;

        bool isKnown() const { return wasRead || edited; }
        void reset();
    };

    bool modelHas(const Setting& setting) const;
    void applyModel(Row& row);
    bool readRow(Row& row);
    std::optional<ParameterWrite> writeOf(Row& row);

    DeviceLink& link_;
    std::vector<Row> rows_;
};

} // namespace vexo::front
