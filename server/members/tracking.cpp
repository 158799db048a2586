#include "platform/files.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "server/cfd_vexo.h"
#include "server/driver.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace vexo {
namespace {

constexpr int lowestRowLimit = 100;
constexpr int highestRowLimit = 5000;

/// The log is written at the end of the name's links, so that is where it must be possible to create it.
bool test_TrackingFile(const QString& path) {
    const std::optional<QString> end = linkEnd(path);
    QFile probe(end.value_or(QString()));
    return end && probe.open(QIODevice::NewOnly) && probe.remove();
}

int changeFolder(Tdm& dm, const QString& value) {
    const QString folder = TFDMisc::checkForPathDelimiter(trimBlanks(value));
    if (!QFileInfo(folder).isDir())
        return err::invalidFolderPath;
    dm.settings.Tracking_Mode.Path = folder;
    return dm.save_Settings();
}

/// A usable name holds from here on, even when its file can't be created.
int changeFileName(Driver& driver, const QString& value) {
    const QString name = trimBlanks(value);
    if (name.isEmpty())
        return err::invalidFileName;
    TTrackingMode& mode = driver.dm.settings.Tracking_Mode;
    const QString fileName = name.contains('.') ? name : name + ".txt";
    // No log could have it, and it would be saved for every later object to read.
    if (!fitsPathLimits(withTrailingSeparator(mode.Path) + fileName))
        return err::invalidFileName;
    mode.FileName = fileName;
    if (!QFileInfo(mode.Path).isDir())
        return err::invalidFolderPath;
    const QString path = driver.trackingLog.path();
    if (!isRegularOrFree(path))
        return err::general;
    if (QFileInfo::exists(path))
        return err::none;
    return test_TrackingFile(path) ? driver.dm.save_Settings() : err::folderAccessDenied;
}

} // namespace

bool TCFD_VEXO::trackingMode() {
    return driver().dm.settings.Tracking_Mode.Engaged;
}

QString TCFD_VEXO::trackingMode_Path() {
    return driver().dm.settings.Tracking_Mode.Path;
}

QString TCFD_VEXO::trackingMode_FileName() {
    return driver().dm.settings.Tracking_Mode.FileName;
}

int TCFD_VEXO::trackingMode_RowLimit() {
    return driver().dm.settings.Tracking_Mode.RowLimit;
}

int TCFD_VEXO::set_TrackingMode(bool Value) {
    Tdm& dm = driver().dm;
    dm.settings.Tracking_Mode.Engaged = Value;
    return driver().events.reportSavedField(dm.save_Settings(), SettingsIndex::TrackingMode,
                                            "Tracking_Mode.Engaged");
}

int TCFD_VEXO::set_TrackingMode_Path(const QString& Value) {
    return driver().events.reportSavedField(changeFolder(driver().dm, Value), SettingsIndex::TrackingPath,
                                            "Tracking_Mode.Path");
}

int TCFD_VEXO::set_TrackingMode_FileName(const QString& Value) {
    return driver().events.reportSavedField(changeFileName(driver(), Value), SettingsIndex::TrackingFileName,
                                            "Tracking_Mode.FileName");
}

int TCFD_VEXO::set_TrackingMode_RowLimit(int Value) {
    Tdm& dm = driver().dm;
    dm.settings.Tracking_Mode.RowLimit = std::clamp(Value, lowestRowLimit, highestRowLimit);
    return driver().events.reportSavedField(dm.save_Settings(), SettingsIndex::TrackingRowLimit,
                                            "Tracking_Mode.RowLimit");
}

} // namespace vexo
