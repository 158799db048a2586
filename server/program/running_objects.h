// The running-object table: the objects that other clients may attach to with GetActiveObject.
#pragma once

#include <QStringList>

#include <mutex>
#include <optional>

namespace vexo {

/// Each object's thread enters and revokes its own path; the main thread looks up the oldest.
class RunningObjectTable {
public:
    /// Does nothing for a path that is in the table.
    void enter(const QString& path);
    /// Does nothing for a path that is not in the table.
    void revoke(const QString& path);
    bool contains(const QString& path) const;
    std::optional<QString> oldest() const;

private:
    mutable std::mutex mutex_;
    QStringList paths_;
};

} // namespace vexo
