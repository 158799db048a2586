// The members of TCFD_VEXO by name, callable with values from the bus.
#pragma once

#include <QHash>
#include <QVariantList>

#include <functional>

namespace vexo {

class TCFD_VEXO;

struct Invoker {
    /// Of the arguments, which the caller has to check.
    QString signature;
    /// Gives the result, if there is one, and then the in/out values.
    std::function<QVariantList(TCFD_VEXO&, const QVariantList&)> invoke;
};

struct MemberTable {
    QHash<QString, Invoker> methods;
    QHash<QString, Invoker> getters;
    QHash<QString, Invoker> putters;
};

const MemberTable& memberTable();

} // namespace vexo
