// What the simulated device keeps through a restart, as a device keeps it in its memory: the numbers of its
// documents and reports, and the journal. The rest, an open receipt above all, is lost with the power.
#pragma once

#include <QByteArray>

namespace vexo::sim {

struct DeviceState;

QByteArray keptState(const DeviceState& state);
/// Leaves the state as it was and returns false for bytes that `keptState` did not write.
bool restoreKeptState(DeviceState& state, const QByteArray& kept);

} // namespace vexo::sim
