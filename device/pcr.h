// The PCR list of a model: named entries with a nine-digit code. The engine itself does not read them.
#pragma once

#include "device/types.h"

#include <QString>

#include <vector>

namespace vexo {

enum class TKorvel_ItIsType : quint8 { st_Constant, st_StatusBit, st_oParam, st_Calculation };
enum class TPacValueType : quint8 { pvt_String, pvt_Integer, pvt_Boolean };

struct TPCRItem {
    QString Name;
    TKorvel_ItIsType ItIs = TKorvel_ItIsType::st_Constant;
    TRWType rwType = TRWType::rwt_ReadOnly;
    TMayUseAfter MayUseAfter = TMayUseAfter::mua_OpenClaimEnable;
    TPacValueType ValueType = TPacValueType::pvt_String;
    QString Value;
    QString ValueForTrue = "1";
    QString CodeTxt;
    /// `CodeTxt` as a whole number; -1 when it is none.
    int CodeInt = -1;
    QString Version = "1.0.0";
    /// The status bit or output parameter that the entry is taken from; -1 for none.
    int SourceIndex_1 = -1;
    int SourceIndex_2 = -1;

    bool set_PCRValues(const QString& t_StrCode, const QString& t_Name, TKorvel_ItIsType t_ItIs,
                       TMayUseAfter t_MayUseAfter, TRWType t_ReadWriteType, TPacValueType t_ValueType,
                       const QString& t_Value, int t_SourceIndex_1, int t_SourceIndex_2,
                       const QString& t_Version);
};

using TPCR = std::vector<TPCRItem>;

} // namespace vexo
