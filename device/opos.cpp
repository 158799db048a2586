#include "device/opos.h"

namespace vexo {

bool TOPItem::set_Item(int tDCode, const QString& tName, const QString& tVersion, TMayUseAfter tUseAfter,
                       TRWType tMutability) {
    *this = {.Name = tName,
             .UseAfter = tUseAfter,
             .Mutability = tMutability,
             .Version = tVersion,
             .dCode = tDCode};
    return true;
}

bool TSItem::set_ItemValue(const QString& tValue) {
    Value = tValue;
    return true;
}

bool TBItem::set_ItemValue(bool tValue) {
    Value = tValue;
    return true;
}

bool TIItem::set_ItemValue(int tValue) {
    Value = tValue;
    return true;
}

} // namespace vexo
