#include "server/program/call_failure.h"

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

bool isFor(const QDBusMessage& call, QLatin1StringView interface) {
    return call.interface().isEmpty() || call.interface() == interface;
}

} // namespace vexo
