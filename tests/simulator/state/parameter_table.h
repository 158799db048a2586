// The parameters that each model has, with the values that a simulated device starts with.
#pragma once

#include "tests/simulator/state/parameters.h"

namespace vexo::sim {

QHash<QString, Parameter> initialParameters(const Model& model);

} // namespace vexo::sim
