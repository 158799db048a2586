// The device parameters of command 255: settings, identity numbers and counters, by name and index.
#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace vexo::sim {

struct Model;

inline constexpr int operatorCount = 30;
inline constexpr int headerLineCount = 10;

struct Parameter {
    struct Range {
        qint64 low = 0;
        qint64 high = 0;
    };

    /// One for each index that the device accepts.
    QStringList values;
    /// The whole numbers that command 255 may write; unset for any text.
    std::optional<Range> range;
    bool readOnly = false;
};

class Parameters {
public:
    /// The values of a fiscalized device in a shop.
    explicit Parameters(const Model& model);

    /// Empty, or 0, for an unknown name or index.
    QString text(const QString& name, int index = 0) const;
    qint64 number(const QString& name, int index = 0) const;

    /// Checks nothing, and adds the name or index when it is new.
    void set(const QString& name, const QString& value, int index = 0);
    qint64 increment(const QString& name);
    /// Makes this a device that lacks the parameter.
    void remove(const QString& name);
    Parameter* find(const QString& name);

    /// Puts back every value that command 255 can write.
    void resetSettings(const Model& model);

private:
    QHash<QString, Parameter> byName_;
};

} // namespace vexo::sim
