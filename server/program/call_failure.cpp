#include "server/program/call_failure.h"

#include "platform/automation/bus.h"
#include "platform/automation/wire.h"

#include <algorithm>

namespace vexo {

void failCall(QDBusError::ErrorType type, const QString& text) {
    throw CallFailure{.name = QDBusError::errorString(type), .text = text};
}

void expectSignature(const QDBusMessage& call, const QString& signature) {
    if (call.signature() != signature)
        failCall(QDBusError::InvalidArgs, QString("%1 takes the arguments (%2), not (%3).")
                                              .arg(call.member(), signature, call.signature()));
}

void failUnknownMethod(const QDBusMessage& call) {
    failCall(QDBusError::UnknownMethod,
             QString("There is no method %1 in the interface \"%2\".").arg(call.member(), call.interface()));
}

void expectServed(const QString& interface, std::initializer_list<QLatin1StringView> own) {
    static constexpr QLatin1StringView everywhere[] = {
        automation::propertiesInterface, automation::introspectableInterface, automation::peerInterface};
    const auto names = [&](QLatin1StringView served) { return interface == served; };
    if (interface.isEmpty() || std::ranges::any_of(own, names) || std::ranges::any_of(everywhere, names))
        return;
    failCall(QDBusError::UnknownInterface, QString("There is no interface \"%1\" here.").arg(interface));
}

QDBusMessage replyTo(const QDBusMessage& call, const std::function<QVariantList()>& handle) {
    try {
        return call.createReply(handle());
    } catch (const CallFailure& failure) {
        return call.createErrorReply(failure.name, failure.text);
    } catch (const std::exception& error) {
        return call.createErrorReply(automation::failedError, automation::wireText(error.what()));
    } catch (...) {
        return call.createErrorReply(automation::failedError, "Unknown exception.");
    }
}

bool isFor(const QDBusMessage& call, QLatin1StringView interface) {
    return call.interface().isEmpty() || call.interface() == interface;
}

} // namespace vexo
