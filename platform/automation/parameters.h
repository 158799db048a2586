// Turns the In(type, name) and InOut(type, name) parameters of interface.def into C++.
#pragma once

#include <QString>

#include <type_traits>

namespace vexo::automation {

/// How a value is passed in: text by reference, everything else by value.
template <class T>
using Input = std::conditional_t<std::is_class_v<T>, const T&, T>;

} // namespace vexo::automation

/// The parameters of a method: in/out ones are references.
#define VEXO_PARAMETERS(...) VEXO_EACH(VEXO_PARAMETER_, __VA_ARGS__)
#define VEXO_PARAMETER_In(Type, name) ::vexo::automation::Input<Type> name
#define VEXO_PARAMETER_InOut(Type, name) Type& name

/// The parameters of an event: all are inputs, since nothing is read back from a sink.
#define VEXO_INPUTS(...) VEXO_EACH(VEXO_INPUT_, __VA_ARGS__)
#define VEXO_INPUT_In VEXO_PARAMETER_In
#define VEXO_INPUT_InOut VEXO_PARAMETER_In

/// The parameters' names, for passing them on.
#define VEXO_ARGUMENTS(...) VEXO_EACH(VEXO_ARGUMENT_, __VA_ARGS__)
#define VEXO_ARGUMENT_In(Type, name) name
#define VEXO_ARGUMENT_InOut(Type, name) name

/// Expands up to seven parameters through the macros <prefix>In and <prefix>InOut, with commas between.
#define VEXO_EACH(prefix, ...) __VA_OPT__(VEXO_EACH_1(prefix, __VA_ARGS__))
#define VEXO_EACH_1(prefix, first, ...) prefix##first __VA_OPT__(, VEXO_EACH_2(prefix, __VA_ARGS__))
#define VEXO_EACH_2(prefix, first, ...) prefix##first __VA_OPT__(, VEXO_EACH_3(prefix, __VA_ARGS__))
#define VEXO_EACH_3(prefix, first, ...) prefix##first __VA_OPT__(, VEXO_EACH_4(prefix, __VA_ARGS__))
#define VEXO_EACH_4(prefix, first, ...) prefix##first __VA_OPT__(, VEXO_EACH_5(prefix, __VA_ARGS__))
#define VEXO_EACH_5(prefix, first, ...) prefix##first __VA_OPT__(, VEXO_EACH_6(prefix, __VA_ARGS__))
#define VEXO_EACH_6(prefix, first, ...) prefix##first __VA_OPT__(, VEXO_EACH_7(prefix, __VA_ARGS__))
#define VEXO_EACH_7(prefix, last) prefix##last
