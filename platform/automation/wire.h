// The values of the interface as the bus carries them.
#pragma once

#include <QVariantList>

#include <tuple>
#include <type_traits>

namespace vexo::automation {

/// The text with U+FFFD for what D-Bus can't carry: NUL and lone surrogates.
QString wireText(QString text);

template <class T>
QVariant toWire(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else if constexpr (std::is_same_v<T, QString>)
        return wireText(value);
    else
        return QVariant::fromValue(value);
}

template <class... T>
QVariantList toWireList(const T&... values) {
    return {toWire(values)...};
}

template <class T>
T fromWire(const QVariant& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(value.toInt());
    else
        return value.value<T>();
}

template <class... T>
std::tuple<T...> fromWireList(const QVariantList& values) {
    return [&]<size_t... index>(std::index_sequence<index...>) {
        return std::tuple<T...>(fromWire<T>(values.value(index))...);
    }
    (std::index_sequence_for<T...>());
}

/// The type's letter in a D-Bus signature.
template <class T>
constexpr char wireType() {
    if constexpr (std::is_same_v<T, bool>)
        return 'b';
    else if constexpr (std::is_same_v<T, quint8>)
        return 'y';
    else if constexpr (std::is_same_v<T, quint16>)
        return 'q';
    else if constexpr (std::is_same_v<T, quint32>)
        return 'u';
    else if constexpr (std::is_same_v<T, QString>)
        return 's';
    else {
        static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
        return 'i';
    }
}

} // namespace vexo::automation
