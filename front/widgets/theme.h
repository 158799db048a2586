// The look of the whole application.
#pragma once

namespace vexo::front {

/// Sets the style, the colours and the icon. Call it once, before the first window is built.
void applyTheme();

} // namespace vexo::front
