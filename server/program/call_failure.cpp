#include "server/program/call_failure.h"

#include "platform/automation/bus.h"
#include "platform/automation/wire.h"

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
