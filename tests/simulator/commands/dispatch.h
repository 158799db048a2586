// Runs a request against the device's state and words the answer for the frame format.
#pragma once

#include "tests/simulator/link/frame_codec.h"
#include "tests/simulator/rules.h"

namespace vexo::sim {

struct Outcome {
    QString text;
    StatusBytes status{};
};

/// `handler`, when given, is asked first. A refusal is the first field in Type2, and in Type1, whose
/// answers carry no code, an empty answer with error bits.
Outcome dispatch(DeviceState& device, const Request& request, FrameFormat format,
                 const Handler& handler = {});

} // namespace vexo::sim
