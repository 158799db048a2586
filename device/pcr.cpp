#include "device/pcr.h"

#include "platform/formats.h"

namespace vexo {

bool TPCRItem::set_PCRValues(const QString& t_StrCode, const QString& t_Name, TKorvel_ItIsType t_ItIs,
                             TMayUseAfter t_MayUseAfter, TRWType t_ReadWriteType, TPacValueType t_ValueType,
                             const QString& t_Value, int t_SourceIndex_1, int t_SourceIndex_2,
                             const QString& t_Version) {
    Name = t_Name;
    ItIs = t_ItIs;
    rwType = t_ReadWriteType;
    MayUseAfter = t_MayUseAfter;
    ValueType = t_ValueType;
    Value = t_Value;
    CodeTxt = t_StrCode;
    CodeInt = parseInteger(t_StrCode).value_or(-1);
    Version = t_Version;
    SourceIndex_1 = t_SourceIndex_1;
    SourceIndex_2 = t_SourceIndex_2;
    return true;
}

} // namespace vexo
