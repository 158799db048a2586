#include "scripting/transaction_queue.h"

#include "common/error_container.h"
#include "common/misc.h"
#include "device/fiscal_device.h"
#include "scripting/file_log.h"

namespace vexo {
namespace {

using enum TTQItemStatus;

constexpr int lastToFirst = 1;
constexpr qint64 msPerMinute = 60'000;

} // namespace

TTransactionQueue::TTransactionQueue(QObject* parent)
    : QObject(parent), now([] { return QDateTime::currentDateTime(); }) {}

bool TTransactionQueue::canExecute() const {
    return Misc && Errors && FiscalDevice && FiscalDevice->Misc && FiscalDevice->errContainer;
}

bool TTransactionQueue::check_QueueComponents() const {
    return canExecute() && Sniffer;
}

QString TTransactionQueue::newIdentifier() const {
    return Misc ? TFDMisc::get_UnicByMD5_UP(true, 10000) : QString();
}

int TTransactionQueue::conclude(TTQErrorsItem outcome) {
    Errors->setLastErrorCode(outcome.ErrorCode);
    if (outcome.ErrorCode != err::none && LastErrors.Active) {
        outcome.ID = newIdentifier();
        outcome.eDateTime = now();
        outcome.ErrorMessage = Errors->LastErrorMessage();
        LastErrors.add(outcome);
    }
    return outcome.ErrorCode;
}

int TTransactionQueue::perform(const std::function<int(QString&)>& work) {
    if (!check_QueueComponents())
        return err::general;
    TTQErrorsItem outcome;
    try {
        outcome.ErrorCode = work(outcome.HeaderID);
    } catch (const std::exception&) {
        outcome.ErrorCode = err::general;
    }
    return conclude(std::move(outcome));
}

int TTransactionQueue::performOn(const QString& HeaderID, const std::function<int(THeadersItem&)>& work) {
    return perform([&](QString& headerID) {
        if (Headers.Count() == 0)
            return err::headersListEmpty;
        THeadersItem* transaction = Headers.List.find(HeaderID);
        if (transaction == nullptr)
            return err::transactionHeaderNotFound;
        headerID = HeaderID;
        return work(*transaction);
    });
}

int TTransactionQueue::add_Transaction(QString& HeaderID) {
    HeaderID.clear();
    return perform([&](QString&) {
        HeaderID = Headers.List.Add().ID();
        return err::none;
    });
}

int TTransactionQueue::add_ScriptItem(const QString& HeaderID, QString& ScriptID) {
    ScriptID.clear();
    return performOn(HeaderID, [&](THeadersItem& transaction) {
        if (!transaction.isPending())
            return err::headerInWrongState;
        ScriptID = transaction.Script.Add().ID;
        return err::none;
    });
}

int TTransactionQueue::clear_Script(const QString& HeaderID) {
    return performOn(HeaderID, [](THeadersItem& transaction) {
        if (transaction.Script.Count() == 0)
            return err::none;
        if (transaction.Status() == sis_Executing)
            return err::scriptStillExecuting;
        if (transaction.isPending())
            return err::headerInWrongState;
        transaction.Script.Clear();
        return err::none;
    });
}

int TTransactionQueue::deleteTransaction(THeadersItem* transaction, QString& headerID) {
    if (transaction == nullptr)
        return Headers.Count() == 0 ? err::none : err::transactionHeaderNotFound;
    headerID = transaction->ID();
    if (transaction->Status() == sis_Executing)
        return err::transactionStillExecuting;
    Headers.List.Delete(*transaction);
    return err::none;
}

int TTransactionQueue::delete_TransactionByIndex(int Index) {
    return perform(
        [&](QString& headerID) { return deleteTransaction(Headers.List.GetItem(Index), headerID); });
}

int TTransactionQueue::delete_TransactionByHeader(const QString& HeaderID) {
    return perform(
        [&](QString& headerID) { return deleteTransaction(Headers.List.find(HeaderID), headerID); });
}

int TTransactionQueue::deleteOld(QString& headerID) {
    if (!AutoDelete.Active || Headers.Count() == 0)
        return err::none;
    const qint64 moment = now().toMSecsSinceEpoch();
    const qint64 executedLimit = moment - AutoDelete.Threshold() * msPerMinute;
    const qint64 otherLimit = std::min(executedLimit, moment - AutoDelete.GlobalThreshold() * msPerMinute);
    for (THeadersItem* transaction : Headers.List.olderThan(executedLimit, otherLimit)) {
        if (deleteTransaction(transaction, headerID) != err::none)
            return err::cannotDeleteOldTransaction;
    }
    headerID.clear();
    return err::none;
}

int TTransactionQueue::delete_OldTransactions() {
    return perform([this](QString& headerID) { return deleteOld(headerID); });
}

int TTransactionQueue::execute_Transaction(const QString& HeaderID) {
    return perform([&](QString& headerID) {
        if (Headers.Count() == 0)
            return err::headersListEmpty;
        if (const int code = deleteOld(headerID); code != err::none)
            return code;
        THeadersItem* transaction = Headers.List.find(HeaderID);
        if (transaction == nullptr)
            return err::transactionHeaderNotFound;
        headerID = HeaderID;
        return transaction->Execute();
    });
}

int TTransactionQueue::execute_AllTransactions(int OrderType) {
    return perform([&](QString& headerID) {
        if (Headers.Count() == 0)
            return err::headersListEmpty;
        if (const int code = deleteOld(headerID); code != err::none)
            return code;
        // An event handler may add and delete transactions meanwhile, which must shift none out of its turn.
        auto turns = Headers.List.snapshot();
        if (OrderType == lastToFirst)
            std::ranges::reverse(turns);
        for (const auto& turn : std::as_const(turns)) {
            const auto transaction = turn.lock();
            if (!transaction || transaction->Status() == sis_Executed)
                continue;
            headerID = transaction->ID();
            if (transaction->Status() == sis_Executing)
                return err::headerInWrongState;
            if (const int code = transaction->Execute(); code != err::none && StopOnError)
                return code;
        }
        return err::none;
    });
}

int TTransactionQueue::save_Errors_ToFile(const QString& FileName) const {
    return check_QueueComponents() ? LastErrors.saveToFile(FileName) : err::general;
}

} // namespace vexo
