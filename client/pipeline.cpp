#include "client/pipeline.h"

#include "client/attachment.h"
#include "client/cfd_vexo.h"
#include "platform/automation/bus.h"
#include "platform/automation/wire.h"

#include <QDBusVariant>

namespace vexo::client {
namespace {

using namespace automation;
using Link = std::shared_ptr<Attachment>;

template <class T>
Reply<T> get(const Link& link, const QString& property) {
    const auto pending = link->send(propertiesInterface, "Get", {QString(membersInterface), property});
    return Reply<T>([link, pending] {
        return fromWire<T>(qvariant_cast<QDBusVariant>(link->await(pending).value(0)).variant());
    });
}

Reply<void> put(const Link& link, const QString& property, const QVariant& value) {
    const auto pending =
        link->send(propertiesInterface, "Set",
                   {QString(membersInterface), property, QVariant::fromValue(QDBusVariant(value))});
    return Reply<void>([link, pending] { link->await(pending); });
}

/// Where the values that follow the result in a reply go; inputs have no place there.
class Outputs {
public:
    template <class T>
    void add(T* place) {
        writers_.append([place](const QVariant& value) { *place = fromWire<T>(value); });
    }
    void add(std::nullptr_t) {}

    void fillFrom(const QVariantList& reply) const {
        qsizetype next = reply.size() - writers_.size();
        for (const auto& write : writers_)
            write(reply.value(next++));
    }

private:
    QList<std::function<void(const QVariant&)>> writers_;
};

template <class Result, class... Places>
Reply<Result> call(const Link& link, const QString& method, const QVariantList& arguments, Places... places) {
    Outputs outputs;
    (outputs.add(places), ...);
    return Reply<Result>([link, outputs, pending = link->send(membersInterface, method, arguments)] {
        const QVariantList reply = link->await(pending);
        outputs.fillFrom(reply);
        if constexpr (!std::is_void_v<Result>)
            return fromWire<Result>(reply.value(0));
    });
}

} // namespace

#define VEXO_PLACE_In(Type, name) nullptr
#define VEXO_PLACE_InOut(Type, name) &name

#define VEXO_READ(dispId, Type, name, doc)                                                                   \
    Reply<Type> Pipeline::name() {                                                                           \
        return get<Type>(engine_.attachment(), #name);                                                       \
    }
#define VEXO_READ_WRITE(dispId, Type, name, doc)                                                             \
    VEXO_READ(dispId, Type, name, doc)                                                                       \
    Reply<void> Pipeline::put_##name(Input<Type> Value) {                                                    \
        return put(engine_.attachment(), #name, toWire(Value));                                              \
    }
#define VEXO_METHOD(dispId, Result, name, doc, ...)                                                          \
    Reply<Result> Pipeline::name(VEXO_PARAMETERS(__VA_ARGS__)) {                                             \
        return call<Result>(engine_.attachment(), #name,                                                     \
                            toWireList(VEXO_ARGUMENTS(__VA_ARGS__)) __VA_OPT__(, )                           \
                                VEXO_EACH(VEXO_PLACE_, __VA_ARGS__));                                        \
    }
#include "platform/automation/interface.def"

} // namespace vexo::client
