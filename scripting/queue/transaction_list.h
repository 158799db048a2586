// The transactions of a queue in the order in which they were added. They are also indexed by identifier
// and by age, because every call of a client looks one up and then runs the clean-up.
#pragma once

#include "scripting/queue/transaction.h"

#include <QList>
#include <QMultiHash>
#include <QSharedPointer>

#include <functional>
#include <set>

namespace vexo {

class TScriptHeadersList {
public:
    explicit TScriptHeadersList(TTransactionQueue& queue) : queue_(queue) {}
    Q_DISABLE_COPY_MOVE(TScriptHeadersList)

    int Count() const { return int(items_.size()); }
    THeadersItem& Add() { return Insert(Count()); }
    THeadersItem& Insert(int Index);
    /// Null for an index outside the list.
    THeadersItem* GetItem(int Index) const { return items_.value(Index).data(); }
    void Delete(THeadersItem& item);
    void Assign(const TScriptHeadersList& source);

    /// The first transaction with the identifier; null when there is none or it is empty.
    THeadersItem* find(const QString& ID) const;
    int indexOf(const THeadersItem& item) const;
    /// For a walk during which transactions may be deleted.
    QList<QWeakPointer<THeadersItem>> snapshot() const { return {items_.begin(), items_.end()}; }
    /// In list order, those whose `eDateTime` is before the limit for their status, in ms since the epoch.
    QList<THeadersItem*> olderThan(qint64 executedLimit, qint64 otherLimit) const;

    /// Every change of an identifier, a status or an `eDateTime` goes through here.
    void change(THeadersItem& item, const std::function<void()>& modify);

private:
    using AgeIndex = std::set<std::pair<qint64, THeadersItem*>>;

    AgeIndex& ageIndexOf(const THeadersItem& item);
    void addToIndexes(THeadersItem& item);
    void removeFromIndexes(THeadersItem& item);

    TTransactionQueue& queue_;
    QList<QSharedPointer<THeadersItem>> items_;
    QMultiHash<QString, THeadersItem*> byID_;
    AgeIndex executedByAge_;
    AgeIndex othersByAge_;
    quint64 nextOrder_ = 0;
};

struct TScriptHeaders {
    TScriptHeadersList List;

    int Count() const { return List.Count(); }
    void Assign(const TScriptHeaders& source) { List.Assign(source.List); }
};

} // namespace vexo
