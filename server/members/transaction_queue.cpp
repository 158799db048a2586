#include "server/cfd_vexo.h"
#include "server/driver.h"

namespace vexo {
namespace {

/// Runs an operation of the queue and then the clean-up, whose code is of no interest.
template <typename Operation, typename... Arguments>
int onQueue(Driver& driver, Operation operation, Arguments&... arguments) {
    TTransactionQueue& queue = driver.dm.TransactionQueue1;
    const int code = (queue.*operation)(arguments...);
    queue.delete_OldTransactions();
    return code;
}

} // namespace

int TCFD_VEXO::tq_Add_Transaction(QString& HeaderID) {
    return onQueue(driver(), &TTransactionQueue::add_Transaction, HeaderID);
}

int TCFD_VEXO::tq_Add_TrScriptItem(const QString& HeaderID, QString& ScriptID) {
    return onQueue(driver(), &TTransactionQueue::add_ScriptItem, HeaderID, ScriptID);
}

int TCFD_VEXO::tq_Delete_TrByHeader(const QString& HeaderID) {
    return onQueue(driver(), &TTransactionQueue::delete_TransactionByHeader, HeaderID);
}

int TCFD_VEXO::tq_Delete_TrByIndex(int Index) {
    return onQueue(driver(), &TTransactionQueue::delete_TransactionByIndex, Index);
}

int TCFD_VEXO::tq_Delete_OldTransactions() {
    return driver().dm.TransactionQueue1.delete_OldTransactions();
}

int TCFD_VEXO::tq_Set_TrScriptItem(const QString& HeaderID, const QString& ScriptItemID,
                                   const QString& VariableName, const QString& VariableValue) {
    return onQueue(driver(), &TTransactionQueue::set_ScriptItem_Value, HeaderID, ScriptItemID, VariableName,
                   VariableValue);
}

int TCFD_VEXO::tq_Clear_TrScript(const QString& HeaderID) {
    return onQueue(driver(), &TTransactionQueue::clear_Script, HeaderID);
}

int TCFD_VEXO::tq_Execute_Transaction(const QString& HeaderID) {
    return onQueue(driver(), &TTransactionQueue::execute_Transaction, HeaderID);
}

int TCFD_VEXO::tq_Execute_AllTransactions(int OrderType) {
    return onQueue(driver(), &TTransactionQueue::execute_AllTransactions, OrderType);
}

int TCFD_VEXO::tq_Get_Array_HeadersID(QString& HeadersIDArray) {
    return onQueue(driver(), &TTransactionQueue::get_Array_HeaderID, HeadersIDArray);
}

int TCFD_VEXO::tq_Get_Array_ScriptsID(const QString& HeaderID, QString& ScriptsIDArray) {
    return onQueue(driver(), &TTransactionQueue::get_Array_ScriptID, HeaderID, ScriptsIDArray);
}

int TCFD_VEXO::tq_Get_Array_ErrorsID(QString& ErrorsIDArray) {
    return onQueue(driver(), &TTransactionQueue::get_Array_LastErrors, ErrorsIDArray);
}

int TCFD_VEXO::tq_Get_HeaderItem_Value(const QString& HeaderID, const QString& VariableName,
                                       QString& VariableValue) {
    return onQueue(driver(), &TTransactionQueue::get_HeaderItem_Value, HeaderID, VariableName, VariableValue);
}

int TCFD_VEXO::tq_Get_ScriptItem_Value(const QString& HeaderID, const QString& ScriptItemID,
                                       const QString& VariableName, QString& VariableValue) {
    return onQueue(driver(), &TTransactionQueue::get_ScriptItem_Value, HeaderID, ScriptItemID, VariableName,
                   VariableValue);
}

int TCFD_VEXO::tq_Get_ErrorsItem_Value(const QString& ErrorsID, const QString& VariableName,
                                       QString& VariableValue) {
    return onQueue(driver(), &TTransactionQueue::get_ErrorsItem_Value, ErrorsID, VariableName, VariableValue);
}

int TCFD_VEXO::tq_Get_LastErrorItem_ByHeaderID(const QString& HeaderID, const QString& VariableName,
                                               QString& VariableValue) {
    return onQueue(driver(), &TTransactionQueue::get_ErrorsItem_ValueByHeaderID, HeaderID, VariableName,
                   VariableValue);
}

int TCFD_VEXO::tq_Save_LastErrors(const QString& FileName) {
    return onQueue(driver(), &TTransactionQueue::save_Errors_ToFile, FileName);
}

} // namespace vexo
