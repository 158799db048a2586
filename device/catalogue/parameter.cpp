#include "device/catalogue/parameter.h"

#include <algorithm>
#include <utility>

namespace vexo {

TDelimiterAttribute tabDelimiter() {
    return {.Value = QStringLiteral("\t"), .Position = 1};
}

const TIOItem* TIOParameters::find(const QString& ValueName) const {
    const auto found = std::ranges::find(*this, ValueName, &TIOItem::Name);
    return found == end() ? nullptr : &*found;
}

TIOItem* TIOParameters::find(const QString& ValueName) {
    return const_cast<TIOItem*>(std::as_const(*this).find(ValueName));
}

} // namespace vexo
