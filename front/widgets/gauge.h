// A progress bar, moved by its page or by the engine's progress events.
#pragma once

#include <QProgressBar>

namespace vexo::front {

class Progress;

QProgressBar* makeGauge(const QString& name);

/// Follows the events, and is visible only between their start and their end. It keeps its room meanwhile.
QProgressBar* makeGauge(const QString& name, const Progress& progress);

} // namespace vexo::front
