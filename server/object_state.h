// What an automation object keeps for its whole life, also when DestroyInstance frees its data module.
#pragma once

#include "device/device_information.h"
#include "server/journal/selection.h"

#include <atomic>

namespace vexo {

struct ObjectState {
    /// What the device said about itself when it was last identified.
    T90 valuesOf90;
    bool exchangePrinter = false;
    /// True from the first successful connection on. Until then frames, script rows and failed commands
    /// are neither fired as events nor logged.
    bool logIsPossible = false;
    /// Whether a failed command fires OnError. Operations that expect failures, and report their own
    /// outcome, clear it while they run.
    bool sendOnError = true;
    /// The request of cancel_Loop, which the host may also make from another thread. A loop tests it before
    /// each step; the host clears it as a call starts that was made after the request.
    std::atomic<bool>& cancelLoop;
    JournalSelection journal;
};

} // namespace vexo
