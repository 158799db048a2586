// Shows the message boxes of scripts and of the engine itself on the display.
#pragma once

#include "platform/message_box.h"

namespace vexo {

/// Members are served while the box is open. For the main thread only.
MessageBox::Answer presentOnDisplay(const MessageBox& request);

/// Has the main thread present each box. An object's thread that asks goes on serving its own object's
/// calls until the answer is in, as it does while it waits for a sink; the main thread never waits for it.
MessagePresenter onMainThread(MessagePresenter present);

} // namespace vexo
