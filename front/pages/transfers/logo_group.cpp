#include "front/pages/transfers/logo_group.h"

#include "front/core/data_module.h"
#include "front/core/dialogs.h"
#include "front/widgets/button.h"
#include "front/widgets/controls.h"
#include "front/widgets/gauge.h"

namespace vexo::front {
namespace {

constexpr const char* printNamedStamp = "0";

} // namespace

LogoGroup::LogoGroup(TdataM& dataM)
    : Group("grpbLogo", "Logo and stamp"), dataM_(dataM),
      ledStampName_(
          add("Stamp name:", makeEdit("ledStampName",
                                      {.text = "cfgStamp.bmp", .maxLength = 12, .width = narrowEditWidth}))) {
    ActionRunner& actions = dataM.actions;
    add(row({
        Button::forAction(
            actions, "bbtnLogo", "Load logo...", [this] { loadLogo(); }, OnFailure::Show),
        Button::forAction(
            actions, "bbtnLoadStamp", "Load stamp...", [this] { loadStamp(); }, OnFailure::Show),
        Button::forAction(actions, "bbtnPrintStamp", "Print stamp", [this] { printStamp(); }),
    }));
    add(makeGauge("pbLogo", dataM.link.firstProgress));
}

void LogoGroup::loadLogo() {
    loadPicture([this](const QString& path) { return dataM_.link.CSFP_ROU.upload_Logo(path); });
}

void LogoGroup::loadStamp() {
    const QString name = ledStampName_->text();
    checkText(name);
    loadPicture([&](const QString& path) { return dataM_.link.CSFP_ROU.upload_Stamp(path, name); });
}

void LogoGroup::printStamp() {
    dataM_.link.execute(Command::Stamp, {printNamedStamp, ledStampName_->text()});
}

void LogoGroup::loadPicture(const std::function<int(const QString&)>& upload) {
    const std::optional<QString> path =
        choosePath(window(), {.filter = "Bitmaps (*.bmp)", .defaultSuffix = "bmp"});
    if (path && dataM_.link.call([&] { return upload(*path); }))
        showInfo(window(), dataM_.errMsg.msg_DataSavedTodevice);
}

} // namespace vexo::front
