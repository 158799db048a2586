#include "tests/simulator/state/parameters.h"

#include "tests/simulator/state/parameter_table.h"

namespace vexo::sim {

Parameters::Parameters(const Model& model) : byName_(initialParameters(model)) {}

QString Parameters::text(const QString& name, int index) const {
    const auto found = byName_.constFind(name);
    return found == byName_.constEnd() ? QString() : found->values.value(index);
}

qint64 Parameters::number(const QString& name, int index) const {
    return text(name, index).toLongLong();
}

void Parameters::set(const QString& name, const QString& value, int index) {
    QStringList& values = byName_[name].values;
    values.resize(std::max<qsizetype>(values.size(), index + 1));
    values[index] = value;
}

qint64 Parameters::increment(const QString& name) {
    const qint64 value = number(name) + 1;
    set(name, QString::number(value));
    return value;
}

void Parameters::remove(const QString& name) {
    byName_.remove(name);
}

Parameter* Parameters::find(const QString& name) {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &*found;
}

void Parameters::resetSettings(const Model& model) {
    const QHash<QString, Parameter> initial = initialParameters(model);
    for (auto entry = initial.begin(); entry != initial.end(); ++entry) {
        if (!entry->readOnly)
            byName_[entry.key()] = *entry;
    }
}

} // namespace vexo::sim
