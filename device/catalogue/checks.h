// The checks of a parameter's value against its attributes. Both give 0 or the code of the first that fails.
#pragma once

#include "device/catalogue/parameter.h"

namespace vexo {

int checkInput(const TIOItem& parameter);
int checkOutput(const TIOItem& parameter);

} // namespace vexo
