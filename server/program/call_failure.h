// Ends a call with a D-Bus error of a given kind. Any other exception becomes org.vexo.Error.Failed.
#pragma once

#include <QDBusError>
#include <QDBusMessage>

#include <functional>
#include <initializer_list>

namespace vexo {

struct CallFailure {
    QString name;
    QString text;
};

[[noreturn]] void failCall(QDBusError::ErrorType type, const QString& text);

/// Fails with InvalidArgs unless the call's arguments have this signature.
void expectSignature(const QDBusMessage& call, const QString& signature);

[[noreturn]] void failUnknownMethod(const QDBusMessage& call);

/// Fails with UnknownInterface unless the path serves the interface: one of its own, or one that the bus
/// library serves on every path. No name means any.
void expectServed(const QString& interface, std::initializer_list<QLatin1StringView> own);

/// The reply with the values that `handle` returns, or the error that it throws.
QDBusMessage replyTo(const QDBusMessage& call, const std::function<QVariantList()>& handle);

/// Whether the call is for this interface; one that names none may be for any.
bool isFor(const QDBusMessage& call, QLatin1StringView interface);

} // namespace vexo
