// Shows the message boxes of scripts and of the engine itself on the display.
#pragma once

#include "platform/message_box.h"

namespace vexo {

/// Members are served while the box is open.
MessageBox::Answer presentOnDisplay(const MessageBox& request);

} // namespace vexo
