// A transaction: device commands that are prepared together and then sent in one run, each answer being
// checked before the next command goes out. A transaction runs once at most.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace vexo {

class TTransactionQueue;

/// The status of a transaction or of one of its items. Clients see the numbers.
enum class TTQItemStatus {
    sis_UnPrepared,
    sis_WaitingForExecution,
    sis_Executing,
    sis_Executed,
    sis_ExecutedWithStatusError,
    sis_ExecutedWithLogicalError,
    sis_PartlyExecutedScript,
    sis_MissAnswer,
    sis_WrongAnswer,
    sis_WrongScriptItemInput,
    sis_NotExecutedScript,
};

/// Each byte as eight binary digits, bit 7 first.
using StatusByteTexts = std::array<QString, 8>;

/// One device command.
struct TScriptItem {
    QString ID;
    /// The command number, then a comma and the data if there is any. Preparing expands its symbols.
    QString iString;
    QString oString;
    /// "0" until the item is executed.
    StatusByteTexts sb = {"0", "0", "0", "0", "0", "0", "0", "0"};
    QDateTime cDateTime;
    /// The last attempt to execute it.
    QDateTime eDateTime;
    TTQItemStatus Status = TTQItemStatus::sis_UnPrepared;

    int Prepare(TTransactionQueue& queue);
    /// 0 also when the device refuses the command; judging the answer is up to the transaction.
    int Execute(TTransactionQueue& queue, const QString& headerID);
    /// Takes the identifier and the command, not the results.
    void Assign(const TScriptItem& source);
};

/// The items of a transaction, in the order in which they run.
class TScriptValues {
public:
    explicit TScriptValues(const TTransactionQueue& queue) : queue_(queue) {}

    int Count() const { return int(items_.size()); }
    TScriptItem& Add() { return Insert(Count()); }
    TScriptItem& Insert(int Index);
    TScriptItem& GetItem(int Index) { return items_.at(Index); }
    /// The first item with the identifier; null when there is none or it is empty.
    TScriptItem* find(const QString& ID);
    void Clear() { items_.clear(); }
    void Assign(const TScriptValues& source);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    const TTransactionQueue& queue_;
    std::vector<TScriptItem> items_;
};

class THeadersItem {
public:
    /// Only `st_FiscalDevice` can be run.
    enum class TScriptType { st_ScriptEngine, st_FiscalDevice };

    /// For `TScriptHeadersList`, which then lists it.
    explicit THeadersItem(TTransactionQueue& queue);
    Q_DISABLE_COPY_MOVE(THeadersItem)

    const QDateTime cDateTime;
    bool StopOnFirstError = true;
    TScriptType ScriptType = TScriptType::st_FiscalDevice;
    TScriptValues Script;

    const QString& ID() const { return id_; }
    void setID(const QString& ID);
    TTQItemStatus Status() const { return status_; }
    void set_ItemStatus(TTQItemStatus toValue);
    /// What the clean-up takes its age from: the successful run, or until then a moment after its creation.
    const QDateTime& eDateTime() const { return eDateTime_; }
    void set_eDateTime(const QDateTime& toValue);
    /// Its position in the queue.
    int Index() const;
    /// Unprepared or waiting.
    bool isPending() const;

    int Prepare();
    /// Prepares first if need be. With `StopOnFirstError` off every item runs, and the code is that of the
    /// first one that failed.
    int Execute();
    /// Takes the identifier, the commands and the two options, not the status or the times.
    void Assign(const THeadersItem& source);

private:
    friend class TScriptHeadersList;

    int prepareItems();
    int execute_Items();

    TTransactionQueue& queue_;
    QString id_;
    TTQItemStatus status_ = TTQItemStatus::sis_UnPrepared;
    QDateTime eDateTime_;
    /// Grows along the list, so that a position can be found by bisection.
    quint64 order_ = 0;
};

} // namespace vexo
