// The navigation trees of the two forms.
#pragma once

#include "front/link/model_traits.h"

#include <span>

namespace vexo::front {

struct Node {
    const char* caption;
    const char* page;
    /// Otherwise it hangs under the last root before it.
    bool root = false;
    /// The client version shows a notice in place of the page.
    bool serviceOnly = false;
    /// The page that is read when the node is chosen, if not the one shown.
    const char* reads = nullptr;
};

/// In display order. The language file may rebuild the tree, so a node is known by its position alone.
std::span<const Node> nodesOf(Profile profile);

} // namespace vexo::front
