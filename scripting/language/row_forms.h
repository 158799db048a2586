// The forms that a script row can take, and how a row's text is matched to one of them.
#pragma once

#include <QStringView>

#include <functional>

namespace vexo {

enum class TIdentType {
    it_Nothing,
    it_Comments,
    it_FPCommand,
    it_FPCommandWitVar,
    it_FPCommandWitVar2,
    it_Set_DateTime_PC,
    it_Set_DateTime_Custom,
    it_Set_DateTime_FromVar,
    it_Get_DateTime,
    it_Get_DateTime_ToVar,
    it_Get_OutputToVar,
    it_Get_FieldByNumToVar,
    it_Var_Create,
    it_Var_Modification,
    it_Var_ShowValue,
    it_Var_IncValue,
    it_Var_DecValue,
    it_Var_LessThan,
    it_Var_LessThanOrEqualTo,
    it_Var_EqualTo,
    it_Var_GreaterThanOrEqualTo,
    it_Var_GreaterThan,
    it_Var_DifferentThan,
    it_Var_IncDate,
    it_Var_DecDate,
    it_Var_ConcatVars,
    it_Var_ConcatVarAndValue,
    it_Var_Padding,
    it_Var_PaddingWith,
    it_Var_FromVar,
    it_Var_Print,
    it_Undefined_Label,
    it_Label_ForEndOfCycle,
    it_Label_ForGotoJump,
    it_Set_DateSeparator,
    it_Set_TimeSeparator,
    it_Set_DecimalSeparator,
    it_Set_ShortDateFormat,
    it_Set_ShortTimeFormat,
    it_Set_LongTimeFormat,
    it_Set_LongDateFormat,
    it_WhileCycleStart,
    it_GotoCycleEnd,
    it_Sleep,
    it_Message,
    it_ExitQYes,
    it_ExitQNo,
    it_BreakCycle,
    it_IfQuestion_Yes,
    it_IfQuestion_No,
    it_StopAfterError,
};

class ScriptRun;
struct ScriptRow;

/// What parsing makes of a row. With neither member set the row does nothing.
struct RowStep {
    /// Throws RowFailure.
    std::function<void()> execute;
    /// The statement that a condition chose to stand in its place.
    QStringView statement;
};

/// Throws RowFailure. Parsing changes no variable and sends nothing, but it does move between rows.
using RowParser = RowStep(ScriptRun& run, const ScriptRow& row);

/// A row matched to its form. The views point into the text that was identified.
struct ScriptRow {
    TIdentType kind = TIdentType::it_Nothing;
    /// Null for a row that is skipped.
    RowParser* parse = nullptr;
    /// As the row spells it; empty for a command that begins with its number.
    QStringView keyword;
    QStringView arguments;
};

/// Knows nothing of block comments that earlier rows opened.
ScriptRow identifyRow(QStringView text);

/// True for the six kinds of "if:".
bool isComparison(TIdentType kind);

} // namespace vexo
