#include "scripting/queue/transaction_list.h"

#include <algorithm>

namespace vexo {

THeadersItem& TScriptHeadersList::Insert(int Index) {
    Index = std::clamp(Index, 0, Count());
    const auto item = QSharedPointer<THeadersItem>::create(queue_);
    items_.insert(Index, item);
    for (; Index < Count(); ++Index)
        items_[Index]->order_ = nextOrder_++;
    addToIndexes(*item);
    return *item;
}

void TScriptHeadersList::Delete(THeadersItem& item) {
    removeFromIndexes(item);
    items_.removeAt(indexOf(item));
}

void TScriptHeadersList::Assign(const TScriptHeadersList& source) {
    if (&source == this)
        return;
    while (!items_.isEmpty())
        Delete(*items_.last());
    for (const auto& item : source.items_)
        Add().Assign(*item);
}

THeadersItem* TScriptHeadersList::find(const QString& ID) const {
    if (ID.isEmpty())
        return nullptr;
    const auto [first, last] = byID_.equal_range(ID);
    const auto found = std::min_element(
        first, last, [](const THeadersItem* a, const THeadersItem* b) { return a->order_ < b->order_; });
    return found == last ? nullptr : *found;
}

int TScriptHeadersList::indexOf(const THeadersItem& item) const {
    const auto found = std::partition_point(items_.begin(), items_.end(),
                                            [&](const auto& other) { return other->order_ < item.order_; });
    return int(found - items_.begin());
}

QList<THeadersItem*> TScriptHeadersList::olderThan(qint64 executedLimit, qint64 otherLimit) const {
    QList<THeadersItem*> old;
    const auto collect = [&](const AgeIndex& index, qint64 limit) {
        for (auto entry = index.begin(); entry != index.end() && entry->first < limit; ++entry)
            old.append(entry->second);
    };
    collect(executedByAge_, executedLimit);
    collect(othersByAge_, otherLimit);
    std::ranges::sort(old, {}, &THeadersItem::order_);
    return old;
}

void TScriptHeadersList::change(THeadersItem& item, const std::function<void()>& modify) {
    removeFromIndexes(item);
    modify();
    addToIndexes(item);
}

TScriptHeadersList::AgeIndex& TScriptHeadersList::ageIndexOf(const THeadersItem& item) {
    return item.Status() == TTQItemStatus::sis_Executed ? executedByAge_ : othersByAge_;
}

void TScriptHeadersList::addToIndexes(THeadersItem& item) {
    byID_.insert(item.ID(), &item);
    ageIndexOf(item).emplace(item.eDateTime().toMSecsSinceEpoch(), &item);
}

void TScriptHeadersList::removeFromIndexes(THeadersItem& item) {
    byID_.remove(item.ID(), &item);
    ageIndexOf(item).erase({item.eDateTime().toMSecsSinceEpoch(), &item});
}

} // namespace vexo
