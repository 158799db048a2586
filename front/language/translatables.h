// Finds the texts that the language file covers: those of named controls, table columns and messages.
#pragma once

#include "front/language/messages.h"

#include <QList>

#include <functional>

class QObject;
class QWidget;

namespace vexo::front {

struct ListItem {
    QString text;
    bool root = true; ///< false for a tree node that has a parent
};

struct Translatable {
    QString name;
    /// The control's class as the file names it.
    QString kind;
    QString text;
    std::function<void(const QString&)> setText;
    /// A drop-down list and a tree have these in place of `setText`.
    QList<ListItem> items;
    std::function<void(const QList<ListItem>&)> setItems;
};

/// The named controls and menu items of this window, without those of other windows that it owns.
QList<Translatable> controlsOf(QWidget& form);

/// The columns of every `TableModel` below the owners, each named by its table and its field. Tables of one
/// name count as one.
QList<Translatable> fieldsOf(const QList<QObject*>& owners);

/// In the order of the file.
QList<Translatable> messagesOf(TErrorMessages& errMsg);

} // namespace vexo::front
