#include "server/program/dispatch.h"

#include "platform/automation/bus.h"
#include "platform/automation/type_library.h"
#include "server/program/call_failure.h"
#include "server/program/member_table.h"

#include <QDBusMetaType>
#include <QDBusVariant>

namespace vexo {
namespace {

using namespace automation;

/// False for the object's other interfaces, which have no properties.
bool meansMembers(const QString& interface) {
    expectServed(interface, {objectInterface, membersInterface});
    return interface.isEmpty() || interface == membersInterface;
}

const Invoker& getterOf(const QString& interface, const QString& name) {
    const auto getter = memberTable().getters.constFind(name);
    if (!meansMembers(interface) || getter == memberTable().getters.cend())
        failCall(QDBusError::UnknownProperty, QString("There is no property %1.").arg(name));
    return *getter;
}

QVariant get(TCFD_VEXO& object, const QString& interface, const QString& name) {
    return getterOf(interface, name).invoke(object, {}).constFirst();
}

void set(TCFD_VEXO& object, const QString& interface, const QString& name, const QVariant& value) {
    getterOf(interface, name);
    const auto putter = memberTable().putters.constFind(name);
    if (putter == memberTable().putters.cend())
        failCall(QDBusError::PropertyReadOnly, QString("The property %1 can only be read.").arg(name));
    if (putter->signature != QDBusMetaType::typeToSignature(value.metaType()))
        failCall(QDBusError::InvalidArgs,
                 QString("The property %1 takes a value of type %2.").arg(name, putter->signature));
    putter->invoke(object, {value});
}

QVariantMap getAll(TCFD_VEXO& object, const QString& interface) {
    QVariantMap values;
    if (!meansMembers(interface))
        return values;
    for (const Declaration& member : declarations())
        if (member.kind == MemberKind::Read || member.kind == MemberKind::ReadWrite)
            values[member.name] = get(object, interface, member.name);
    return values;
}

} // namespace

QVariantList callMethod(TCFD_VEXO& object, const QDBusMessage& call) {
    const auto method = memberTable().methods.constFind(call.member());
    if (!isFor(call, membersInterface) || method == memberTable().methods.cend())
        failUnknownMethod(call);
    expectSignature(call, method->signature);
    return method->invoke(object, call.arguments());
}

QVariantList accessProperties(TCFD_VEXO& object, const QDBusMessage& call) {
    const QVariantList arguments = call.arguments();
    const QString interface = arguments.value(0).toString();
    const QString name = arguments.value(1).toString();
    if (call.member() == "Get") {
        expectSignature(call, "ss");
        return {QVariant::fromValue(QDBusVariant(get(object, interface, name)))};
    }
    if (call.member() == "Set") {
        expectSignature(call, "ssv");
        set(object, interface, name, arguments[2].value<QDBusVariant>().variant());
        return {};
    }
    if (call.member() != "GetAll")
        failUnknownMethod(call);
    expectSignature(call, "s");
    return {getAll(object, interface)};
}

} // namespace vexo
