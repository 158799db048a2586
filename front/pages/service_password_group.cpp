#include "front/pages/service_password_group.h"

#include "front/core/data_module.h"
#include "front/core/dialogs.h"
#include "front/widgets/button.h"
#include "front/widgets/controls.h"

namespace vexo::front {
namespace {

constexpr const char* activatePassword = "0";
constexpr const char* changePassword = "1";

} // namespace

ServicePasswordGroup::ServicePasswordGroup(TdataM& dataM)
    : Group("grpbServicePass", "Service password"), dataM_(dataM) {
    auto* password =
        add("Service password:", makeEdit("ledServicePass", {.digitsOnly = true, .masked = true}));
    add(row({Button::forAction(dataM.actions, "bbtnActivatePass", "Activate password", [this, password] {
        send(activatePassword, {password->text()}, dataM_.errMsg.msg_allOK);
    })}));

    auto* before = add("Old service password:", makeEdit("ledOldServPass", {.masked = true}));
    auto* after = add("New service password:", makeEdit("ledNewServPass", {.masked = true}));
    for (QLineEdit* edit : {before, after})
        edit->setMaximumWidth(password->maximumWidth());
    add(row({Button::forAction(dataM.actions, "bbtnSetPass", "Set new password", [this, before, after] {
        send(changePassword, {before->text(), after->text()}, dataM_.errMsg.msg_DataSavedTodevice);
    })}));
}

void ServicePasswordGroup::send(const QString& operation, const QStringList& passwords,
                                const QString& success) {
    for (const QString& password : passwords)
        checkPassword(password);
    if (dataM_.link.execute(Command::Service, QStringList{operation} + passwords))
        showInfo(window(), success);
}

} // namespace vexo::front
