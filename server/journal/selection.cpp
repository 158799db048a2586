#include "server/journal/selection.h"

#include <algorithm>
#include <limits>

namespace vexo {

void NumberRange::setFirst(int value) {
    first = std::max(value, 1);
    putInOrder();
}

void NumberRange::setLast(int value) {
    if (value > 0)
        last = value;
    else
        last = first < std::numeric_limits<int>::max() ? first + 1 : first;
}

void NumberRange::putInOrder() {
    last = std::max(first, last);
}

} // namespace vexo
