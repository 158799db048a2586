// The checks of a parameter's value against its attributes. Both give 0 or the code of the first that fails.
#pragma once

#include "device/catalogue/parameter.h"

namespace vexo {

struct DeviceEncoding;

/// A text's length is counted in the bytes that the device gets in this encoding.
int checkInput(const TIOItem& parameter, const DeviceEncoding& encoding);
int checkOutput(const TIOItem& parameter);

} // namespace vexo
