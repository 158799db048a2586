#include "server/program/member_table.h"

#include "platform/automation/parameters.h"
#include "platform/automation/wire.h"
#include "server/cfd_vexo.h"

namespace vexo {
namespace {

using automation::toWire;

template <class Parameter>
void appendIfInOut(QVariantList& reply, const std::decay_t<Parameter>& value) {
    if constexpr (std::is_same_v<Parameter, std::decay_t<Parameter>&>)
        reply.append(toWire(value));
}

template <class Result, class... Parameters>
Invoker invokerOf(Result (*member)(TCFD_VEXO&, Parameters...)) {
    const auto invoke = [member](TCFD_VEXO& object, const QVariantList& arguments) {
        auto values = automation::fromWireList<std::decay_t<Parameters>...>(arguments);
        return std::apply(
            [&](std::decay_t<Parameters>&... value) {
                QVariantList reply;
                if constexpr (std::is_void_v<Result>)
                    member(object, value...);
                else
                    reply.append(toWire(member(object, value...)));
                (appendIfInOut<Parameters>(reply, value), ...);
                return reply;
            },
            values);
    };
    const char signature[] = {automation::wireType<std::decay_t<Parameters>>()..., '\0'};
    return {.signature = signature, .invoke = invoke};
}

MemberTable buildTable() {
    MemberTable table;
#define VEXO_ADD(list, name, Result, member, ...)                                                            \
    table.list[#name] =                                                                                      \
        invokerOf(+[](TCFD_VEXO& object __VA_OPT__(, ) VEXO_PARAMETERS(__VA_ARGS__)) -> Result {             \
            return object.member(VEXO_ARGUMENTS(__VA_ARGS__));                                               \
        });
#define VEXO_READ(dispId, Type, name, doc) VEXO_ADD(getters, name, Type, name)
#define VEXO_READ_WRITE(dispId, Type, name, doc)                                                             \
    VEXO_ADD(getters, name, Type, name)                                                                      \
    VEXO_ADD(putters, name, void, put_##name, In(Type, Value))
#define VEXO_METHOD(dispId, Result, name, doc, ...) VEXO_ADD(methods, name, Result, name, __VA_ARGS__)
#include "platform/automation/interface.def"
    return table;
}

} // namespace

const MemberTable& memberTable() {
    static const MemberTable table = buildTable();
    return table;
}

} // namespace vexo
