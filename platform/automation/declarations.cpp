#include "platform/automation/enumerations.h"
#include "platform/automation/parameters.h"
#include "platform/automation/type_library.h"
#include "platform/automation/wire.h"

namespace vexo::automation {
namespace {

template <class T>
constexpr ValueType typeOf() {
    if constexpr (std::is_void_v<T>)
        return {};
    else if constexpr (std::is_enum_v<T>)
        return {.wire = wireType<T>(), .enumeration = textOf(T{}).name};
    else
        return {.wire = wireType<T>()};
}

} // namespace

const std::vector<Declaration>& declarations() {
    static const std::vector<Declaration> all{
#define VEXO_DESCRIBE_In(Type, name)                                                                         \
    Parameter {                                                                                              \
#name, typeOf < Type>(), false                                                                       \
    }
#define VEXO_DESCRIBE_InOut(Type, name)                                                                      \
    Parameter {                                                                                              \
#name, typeOf < Type>(), true                                                                        \
    }
#define VEXO_ROW(kind, dispId, Type, name, doc, ...)                                                         \
    {MemberKind::kind, dispId, #name, doc, typeOf<Type>(), {VEXO_EACH(VEXO_DESCRIBE_, __VA_ARGS__)}},
#define VEXO_READ(...) VEXO_ROW(Read, __VA_ARGS__)
#define VEXO_READ_WRITE(...) VEXO_ROW(ReadWrite, __VA_ARGS__)
#define VEXO_PROBE(...) VEXO_ROW(Probe, __VA_ARGS__)
#define VEXO_METHOD(...) VEXO_ROW(Method, __VA_ARGS__)
#define VEXO_EVENT(dispId, ...) VEXO_ROW(Event, dispId, void, __VA_ARGS__)
#include "platform/automation/interface.def"
    };
    return all;
}

} // namespace vexo::automation
