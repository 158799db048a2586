// A model's properties in the terms of the UnifiedPOS fiscal-printer class, one table per value type. The
// engine itself does not read them.
#pragma once

#include "device/types.h"

#include <QString>

#include <vector>

namespace vexo {

struct TOPItem {
    QString Name;
    TMayUseAfter UseAfter = TMayUseAfter::mua_OpenClaimEnable;
    TRWType Mutability = TRWType::rwt_ReadOnly;
    /// The UnifiedPOS version that introduced the property.
    QString Version = "1.0";
    int dCode = -1;

    bool set_Item(int tDCode, const QString& tName, const QString& tVersion, TMayUseAfter tUseAfter,
                  TRWType tMutability);
};

struct TSItem : TOPItem {
    QString Value;

    bool set_ItemValue(const QString& tValue);
};

struct TBItem : TOPItem {
    bool Value = false;

    bool set_ItemValue(bool tValue);
};

struct TIItem : TOPItem {
    TIItem() { Version.clear(); }

    int Value = -1;

    bool set_ItemValue(int tValue);
};

using TSPC = std::vector<TSItem>;
using TBPC = std::vector<TBItem>;
using TIPC = std::vector<TIItem>;

struct TProps {
    TIPC iValues;
    TSPC sValues;
    TBPC bValues;
};

struct TROPOS {
    QString Version = "1.0.0.0";
    TProps Props;
};

} // namespace vexo
