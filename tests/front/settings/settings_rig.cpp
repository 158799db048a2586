#include "tests/front/settings/settings_rig.h"

namespace vexo::test {
namespace {

QStringList accesses(const sim::Simulator& device, bool writing) {
    QStringList found;
    for (const sim::Request& request : device.requests()) {
        if (request.command != 255 || request.field(2).isEmpty() == writing)
            continue;
        const QString index = request.field(1).isEmpty() ? QString() : '[' + request.field(1) + ']';
        found.append(request.field(0) + index + (writing ? '=' + request.field(2) : QString()));
    }
    return found;
}

} // namespace

void SettingsRig::open(const QString& node) {
    goTo("Connect");
    device.clearRecords();
    goTo(node);
}

void SettingsRig::send(const QString& button) {
    device.clearRecords();
    click(button);
}

void SettingsRig::refuse(const QString& name, std::optional<int> index) {
    device.next(255)
        .containing(name + '\t' + (index ? QString::number(*index) : QString()) + '\t')
        .refuse(refusal);
}

QStringList SettingsRig::reads() const {
    return accesses(device, false);
}

QStringList SettingsRig::writes() const {
    return accesses(device, true);
}

testing::AssertionResult SettingsRig::wasTold(const QString& text) {
    const QStringList messages = takeMessages();
    if (!text.isEmpty() && messages.size() == 1 && messages.first().contains(text))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "The boxes were: " << messages.join(" | ").toStdString();
}

} // namespace vexo::test
