#include "server/program/connection_point.h"

#include "platform/automation/bus.h"

#include <QDBusMessage>
#include <QVarLengthArray>

#include <algorithm>

namespace vexo {
namespace {

constexpr qsizetype mostSinksServed = 99;
constexpr std::chrono::seconds patience{30};

} // namespace

std::optional<quint32> TConnectionPoint::advise(const QString& client, const QString& path) {
    if (hasSinks() && !acceptsSeveralSinks)
        return std::nullopt;
    sinks_[++lastCookie_] = {.client = client, .path = path};
    return lastCookie_;
}

bool TConnectionPoint::unadvise(const QString& client, quint32 cookie) {
    const auto sink = sinks_.find(cookie);
    if (sink == sinks_.end() || sink->second.client != client)
        return false;
    sinks_.erase(sink);
    return true;
}

void TConnectionPoint::dropSinksOf(const QString& client) {
    std::erase_if(sinks_, [&](const auto& sink) { return sink.second.client == client; });
}

bool TConnectionPoint::hasSinkOf(const QString& client) const {
    return std::ranges::any_of(sinks_, [&](const auto& sink) { return sink.second.client == client; });
}

void TConnectionPoint::deliver(const QString& event, const QVariantList& arguments) {
    // Sinks come and go during the waits, so they are looked up anew by their cookies.
    QVarLengthArray<quint32, mostSinksServed> cookies;
    for (auto sink = sinks_.begin(); sink != sinks_.end() && cookies.size() < mostSinksServed; ++sink)
        cookies.append(sink->first);
    for (const quint32 cookie : cookies)
        deliverTo(cookie, event, arguments);
}

void TConnectionPoint::deliverTo(quint32 cookie, const QString& event, const QVariantList& arguments) {
    const auto found = sinks_.find(cookie);
    if (found == sinks_.end())
        return;
    const Sink& sink = found->second;
    if (sink.overdue && !sink.overdue->isFinished())
        return;

    QDBusMessage call =
        QDBusMessage::createMethodCall(sink.client, sink.path, automation::eventsInterface, event);
    call.setArguments(arguments);
    const QDBusPendingCall reply = automation::sendCall(bus_, call);
    awaited_.append(sink.client);
    const bool answered = automation::awaitReply(reply, QEventLoop::AllEvents, QDeadlineTimer(patience));
    awaited_.removeLast();
    if (!answered && sinks_.contains(cookie))
        sinks_[cookie].overdue = reply;
}

} // namespace vexo
