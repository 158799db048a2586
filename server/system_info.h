// The facts about the computer that clients can ask for by key.
#pragma once

#include <QStringList>

namespace vexo {

QStringList systemInfoKeys();

/// The key's value at this moment; letter case is ignored. Empty for an unknown key, and for a fact that
/// this system does not have.
QString systemInfo(const QString& key);

} // namespace vexo
