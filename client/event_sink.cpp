#include "client/event_sink.h"

#include "client/cfd_vexo.h"
#include "platform/automation/bus.h"
#include "platform/automation/type_library.h"
#include "platform/automation/wire.h"

#include <QDBusMessage>
#include <QHash>

namespace vexo::client {
namespace {

/// Takes a copy, since a handler may replace itself.
template <class... Parameters>
void run(std::function<void(Parameters...)> handler, const QVariantList& arguments) {
    if (handler)
        std::apply(handler, automation::fromWireList<std::decay_t<Parameters>...>(arguments));
}

using Runner = void (*)(const TCFD_VEXO&, const QVariantList&);

Runner runnerOf(const QString& event) {
    static const QHash<QString, Runner> runners{
#define VEXO_EVENT(dispId, name, ...)                                                                        \
    {#name, [](const TCFD_VEXO& wrapper, const QVariantList& arguments) { run(wrapper.name, arguments); }},
#include "platform/automation/interface.def"
    };
    return runners.value(event);
}

} // namespace

QString EventSink::introspect(const QString&) const {
    return automation::eventsXml();
}

bool EventSink::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    const Runner runner = runnerOf(message.member());
    if (!runner || message.interface() != automation::eventsInterface)
        return false;

    try {
        if (wrapper_)
            runner(*wrapper_, message.arguments());
    } catch (const std::exception& error) {
        // It can't be thrown through Qt's event loop, and the engine has no use for it.
        qWarning("The handler of %s failed: %s", qPrintable(message.member()), error.what());
    }
    connection.send(message.createReply());
    return true;
}

} // namespace vexo::client
