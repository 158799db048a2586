#include "tests/server/object_fixture.h"

#include <utility>

namespace vexo::test {

QStringList RecordingHost::names() const {
    QStringList result;
    for (const Event& event : events)
        result << event.name;
    return result;
}

QStringList RecordingHost::fired(const QString& event) const {
    QStringList result;
    for (const Event& each : events) {
        if (each.name == event)
            result << each.arguments.join('|');
    }
    return result;
}

void RecordingHost::once(const QString& event, const std::function<void()>& action) {
    sinks[event] = [this, event, action] {
        sinks.remove(event);
        action();
    };
}

void RecordingHost::endOutermostMember() {
    for (const auto& action : std::exchange(deferred_, {}))
        action();
}

void RecordingHost::deliver(const QString& event, const QVariantList& arguments) {
    QStringList texts;
    for (const QVariant& argument : arguments)
        texts << (argument.typeId() == QMetaType::QString ? argument.toString()
                                                          : QString::number(argument.toLongLong()));
    events.append({.name = event, .arguments = texts});
    if (const std::function<void()> sink = sinks.value(event))
        sink();
}

void ObjectTest::connect() {
    chooseTcp();
    ASSERT_EQ(object->open_Connection(), 0);
    host.events.clear();
    device.clearRecords();
}

void ObjectTest::chooseTcp() {
    ASSERT_EQ(object->set_TCPIP("127.0.0.1", device.listen()), 0);
    object->put_read_TimeOutValue(60000);
}

void ObjectTest::restart() {
    object.reset();
    object = std::make_unique<TCFD_VEXO>(host);
}

int ObjectTest::execute(int command, const QString& input) {
    QString answer;
    return object->execute_Command(command, input, answer);
}

} // namespace vexo::test
