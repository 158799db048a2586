#include "front/pages/parameters/setting_table.h"

#include "front/link/device_link.h"
#include "front/widgets/controls.h"

#include <QMetaProperty>

namespace vexo::front {
namespace {

/// Gives the control back the value and the enabled state that it has now.
std::function<void()> resetterOf(QWidget* control) {
    const char* property =
        qobject_cast<QComboBox*>(control) ? "currentIndex" : control->metaObject()->userProperty().name();
    return [control, property, value = control->property(property), enabled = control->isEnabled()] {
        control->setProperty(property, value);
        control->setEnabled(enabled);
    };
}

void watchEdits(QWidget* control, const QObject* watcher, const std::function<void()>& onEdit) {
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        QObject::connect(edit, &QLineEdit::textEdited, watcher, onEdit);
    else if (const auto* list = qobject_cast<QComboBox*>(control))
        QObject::connect(list, &QComboBox::activated, watcher, onEdit);
    else if (const auto* box = qobject_cast<QCheckBox*>(control))
        QObject::connect(box, &QCheckBox::clicked, watcher, onEdit);
    else if (const auto* picker = qobject_cast<QDateTimeEdit*>(control))
        QObject::connect(picker, &QDateTimeEdit::dateChanged, watcher, onEdit);
}

bool isPassword(const Binding& binding) {
    const auto* edit = qobject_cast<QLineEdit*>(binding.controls.first());
    return edit && edit->echoMode() == QLineEdit::Password;
}

void moveBehind(QList<ParameterWrite>& writes, const QString& name, const QString& predecessor) {
    qsizetype from = -1;
    qsizetype to = -1;
    for (qsizetype position = 0; position < writes.size(); ++position) {
        if (writes[position].name == name)
            from = position;
        else if (writes[position].name == predecessor)
            to = position;
    }
    if (from >= 0 && to > from)
        writes.move(from, to);
}

} // namespace

void SettingTable::Row::reset() {
    for (const auto& resetter : resetters)
        resetter();
    wasRead = false;
    edited = false;
    valueRead.reset();
}

void SettingTable::add(const QList<Setting>& settings) {
    for (const Setting& setting : settings) {
        Row row{.setting = setting};
        for (QWidget* control : setting.binding.controls) {
            row.resetters.append(resetterOf(control));
            watchEdits(control, this, [this, position = rows_.size()] { rows_[position].edited = true; });
        }
        rows_.push_back(row);
    }
}

void SettingTable::setIndex(int index) {
    for (Row& row : rows_) {
        row.setting.index = index;
        if (!row.edited)
            row.reset();
    }
}

bool SettingTable::modelHas(const Setting& setting) const {
    return setting.models.isEmpty() || setting.models.contains(link_.model());
}

void SettingTable::applyModel(Row& row) {
    const bool present = modelHas(row.setting);
    for (QWidget* control : row.setting.binding.controls) {
        control->setEnabled(present);
        if (auto* list = qobject_cast<QComboBox*>(control); list && !present)
            list->setCurrentIndex(-1);
    }
}

bool SettingTable::read() {
    for (Row& row : rows_)
        if (!row.setting.models.isEmpty())
            applyModel(row);
    return std::all_of(rows_.begin(), rows_.end(),
                       [this](Row& row) { return !modelHas(row.setting) || readRow(row); });
}

bool SettingTable::readRow(Row& row) {
    const Setting& setting = row.setting;
    const Answer answer = link_.readParameter(setting.name, setting.index);
    if (!answer) {
        if (setting.failedRead == FailedRead::ResetsControl)
            row.reset();
        return setting.failedRead != FailedRead::Ends && !link_.isLost();
    }
    row.wasRead = setting.binding.show(answer.value());
    row.edited = false;
    if (setting.onlyWhenChanged)
        row.valueRead = setting.binding.value();
    return true;
}

QList<ParameterWrite> SettingTable::collectWrites() {
    QList<ParameterWrite> writes;
    for (Row& row : rows_)
        if (const std::optional<ParameterWrite> write = writeOf(row))
            writes.append(*write);
    for (const Row& row : rows_)
        if (!row.setting.savedAfter.isEmpty())
            moveBehind(writes, row.setting.name, row.setting.savedAfter);
    return writes;
}

std::optional<ParameterWrite> SettingTable::writeOf(Row& row) {
    const Setting& setting = row.setting;
    ParameterWrite write{.name = setting.name,
                         .index = setting.index,
                         .failureEndsSave = setting.failedWrite == FailedWrite::Ends};
    if (!modelHas(setting))
        return std::nullopt;
    // Where a read may fail, the device is allowed to lack the parameter.
    if (!row.isKnown())
        return setting.failedRead == FailedRead::Ends ? std::optional(write) : std::nullopt;

    write.value = setting.binding.value();
    if (!write.value || write.value == row.valueRead || (!row.edited && !canBeWrittenBack(*write.value)))
        return std::nullopt;
    if (isPassword(setting.binding))
        checkPassword(*write.value);
    row.valueRead.reset();
    return write;
}

QList<std::optional<QString>> SettingTable::values() const {
    QList<std::optional<QString>> values;
    for (const Row& row : rows_)
        values.append(row.isKnown() ? row.setting.binding.value() : std::nullopt);
    return values;
}

void SettingTable::forget() {
    for (Row& row : rows_)
        row.reset();
}

} // namespace vexo::front
