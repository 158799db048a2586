// The in-memory queue of transactions. Clients know its transactions, their items and its recorded errors
// only by identifier, and read or set their values by key.
#pragma once

#include "scripting/queue/error_list.h"
#include "scripting/queue/transaction_list.h"

#include <QObject>
#include <QPointer>

namespace vexo {

class TErrContainer;
class TFD_Sniffer;
class TFDMisc;
class TFiscalDevice;

/// When the clean-up deletes a transaction, in minutes since its `eDateTime`.
class TAutoDelete {
public:
    bool Active = true;

    /// For one that ran successfully.
    int Threshold() const { return threshold_; }
    void setThreshold(int minutes) { threshold_ = std::clamp(minutes, 1, 600); }
    /// For any other, which must have passed `Threshold` too.
    int GlobalThreshold() const { return globalThreshold_; }
    void setGlobalThreshold(int minutes) { globalThreshold_ = std::clamp(minutes, 1, 1440); }

private:
    int threshold_ = 7;
    int globalThreshold_ = 1440;
};

/// An operation that returns a code also leaves it in `Errors` and records a failure in `LastErrors`; with
/// a link missing it returns -1 and does nothing. Its text result is empty when it fails.
class TTransactionQueue : public QObject {
public:
    explicit TTransactionQueue(QObject* parent = nullptr);

    QPointer<TFiscalDevice> FiscalDevice;
    QPointer<TFDMisc> Misc;
    QPointer<TErrContainer> Errors;
    QPointer<TFD_Sniffer> Sniffer;
    TScriptHeaders Headers{TScriptHeadersList(*this)};
    TAutoDelete AutoDelete;
    /// Whether `execute_AllTransactions` ends at the first transaction that fails.
    bool StopOnError = true;
    TErrorsList LastErrors;
    /// The clock, which tests replace.
    std::function<QDateTime()> now;
    /// What keeps a command from being sent, as the owner's own commands would find it: 0 when nothing does.
    /// Without it every command goes to the device engine.
    std::function<int()> linkCheck;

    int add_Transaction(QString& HeaderID);
    int add_ScriptItem(const QString& HeaderID, QString& ScriptID);
    /// Only for a transaction that has run.
    int clear_Script(const QString& HeaderID);
    int delete_TransactionByIndex(int Index);
    int delete_TransactionByHeader(const QString& HeaderID);
    int delete_OldTransactions();
    int execute_Transaction(const QString& HeaderID);
    /// Last to first with `OrderType` 1, else first to last. Passes over those that ran successfully.
    int execute_AllTransactions(int OrderType);

    // These three give null or -1 for what they don't find, and leave no code.
    THeadersItem* find_Transaction(const QString& HeaderID, int& Index) const;
    int find_TransactionIndex(const QString& HeaderID) const;
    int find_Error(const QString& ErrorsID) const;

    // Identifiers joined by commas.
    int get_Array_HeaderID(QString& HeaderIDArray);
    int get_Array_ScriptID(const QString& HeaderID, QString& ScriptIDArray);
    /// Does not record that there is no error.
    int get_Array_LastErrors(QString& ErrorsIDArray);

    // Keys match without regard to letter case, identifiers exactly.
    int get_HeaderItem_Value(const QString& HeaderID, const QString& VariableName, QString& VariableValue);
    int get_ScriptItem_Value(const QString& HeaderID, const QString& ScriptItemID,
                             const QString& VariableName, QString& VariableValue);
    int set_ScriptItem_Value(const QString& HeaderID, const QString& ScriptItemID,
                             const QString& VariableName, const QString& VariableValue);
    int get_ErrorsItem_Value(const QString& ErrorsID, const QString& VariableName, QString& VariableValue);
    /// Reads the transaction's latest error.
    int get_ErrorsItem_ValueByHeaderID(const QString& HeaderID, const QString& VariableName,
                                       QString& VariableValue);

    /// Reports only through its result.
    int save_Errors_ToFile(const QString& FileName) const;

    // For the transactions and their items.

    /// Whether everything is linked that sending a command needs.
    bool canExecute() const;
    /// Empty while `Misc` is not linked.
    QString newIdentifier() const;
    /// Leaves the outcome's code in `Errors`, records it if it is a failure, and returns it.
    int conclude(TTQErrorsItem outcome);

private:
    bool check_QueueComponents() const;
    /// The frame of an operation. The work names the transaction that a failure is recorded for.
    int perform(const std::function<int(QString& headerID)>& work);
    int performOn(const QString& HeaderID, const std::function<int(THeadersItem&)>& work);
    int performOn(const QString& HeaderID, const QString& ScriptItemID,
                  const std::function<int(TScriptItem&)>& work);
    int deleteTransaction(THeadersItem* transaction, QString& headerID);
    int deleteOld(QString& headerID);
    int readError(const TTQErrorsItem* error, const QString& key, QString& value);
};

} // namespace vexo
