#include "front/pages/settings/service_page.h"

#include "front/pages/service_password_group.h"
#include "front/widgets/controls.h"

#include <QPlainTextEdit>

namespace vexo::front {
namespace {

constexpr const char* textParameter = "ServMessage";
constexpr int textLineCount = 10;

struct Operation {
    const char* button;
    const char* caption;
    Command command;
    const char* input;
    bool asks = false;
};

constexpr Operation operations[] = {
    {.button = "bbtnTestMode",
     .caption = "Enter training mode",
     .command = Command::DeviceMode,
     .input = "3"},
    {.button = "bbtnNormalMode",
     .caption = "Enter normal mode",
     .command = Command::DeviceMode,
     .input = "0"},
    {.button = "bbtnTestReceipts", .caption = "Test receipts", .command = Command::DeviceMode, .input = "2"},
    {.button = "bbtnFactoryReset",
     .caption = "Factory reset",
     .command = Command::Service,
     .input = "3",
     .asks = true},
    {.button = "bbtnCloseEJ",
     .caption = "Close current EJ",
     .command = Command::Service,
     .input = "2",
     .asks = true},
};

} // namespace

ServicePage::ServicePage(const PageContext& context)
    : SettingsPage(context, "tsService", "Service settings") {
    auto* group = addGrowing(new Group("grpbService"));
    auto* date = group->add("Service on date:", makeDatePicker("dtpService"));
    memoServiceMsg_ = group->add("Service text:", makeMemo("memoServiceMsg", false));
    group->add(row({actionButton("bbtnSaveService", "Set settings", [this] { saveService(); })}));
    add(columns({new ServicePasswordGroup(dataM), makeModeGroup()}));

    settings.add({{.name = "ServiceDate", .binding = asEndOfDay(date)}});
}

QWidget* ServicePage::makeModeGroup() {
    auto* group = new Group("grpbModes", "Modes and resets");
    for (const Operation& operation : operations) {
        group->add(actionButton(operation.button, operation.caption, [this, operation] {
            if (operation.asks && !confirm(errMsg.msgAreUsure, DialogMode::DefaultNo))
                return;
            if (link.execute(operation.command, {operation.input}))
                showInfo(errMsg.msg_allOK);
        }));
    }
    return group;
}

void ServicePage::refresh() {
    reading("readServiceTab", [this] { readServiceTab(); });
}

void ServicePage::connectionChanged(bool connected) {
    SettingsPage::connectionChanged(connected);
    memoServiceMsg_->clear();
    linesRead_.clear();
}

void ServicePage::readServiceTab() {
    if (!settings.read())
        return;
    QStringList lines;
    for (int index = 0; index < textLineCount; ++index) {
        const Answer line = link.readParameter(textParameter, index);
        if (!line)
            break;
        lines.append(line.value());
    }
    memoServiceMsg_->setPlainText(lines.join('\n'));
    linesRead_ = lines;
}

void ServicePage::saveService() {
    QList<ParameterWrite> writes;
    const QStringList lines = memoServiceMsg_->toPlainText().split('\n');
    for (int index = 0; index < textLineCount; ++index) {
        const QString line = lines.value(index);
        ParameterWrite write{.name = textParameter, .index = index};
        if (index < linesRead_.size() || !line.isEmpty())
            write.value = line == linesRead_.value(index) ? verbatim(line) : line;
        writes.append(write);
    }
    saveSettings(writes);
}

} // namespace vexo::front
