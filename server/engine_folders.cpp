#include "server/engine_folders.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/message_box.h"

#include <QDir>

namespace vexo {
namespace {

QString settingsFolder() {
    return calculate_VexoPatch() + "Settings/";
}

bool createFolder(const QString& path, const QString& purpose) {
    if (QDir().mkpath(path))
        return true;
    showMessageBox({.text = "The program can't create the " + purpose + " folder - access is denied."});
    return false;
}

bool createReadme() {
    const QString path = calculate_VexoPatch() + "Readme.txt";
    const QStringList lines{
        "Hello,",
        "",
        "",
        "This is the default folder for storing the settings of \"VEXO\".",
        "",
        "We use this folder to save settings, for some log files and so on.",
        "So... Please do not delete this folder if you use some of our fiscal devices.",
        "",
        "If you have some questions about the usage of the engine - please find me at some of these addresses:",
        " - the README and the documentation that come with VEXO",
        "",
        "I'll be glad to help you.",
        "",
        "Software department",
        "The VEXO project",
    };
    return QFile::exists(path) || replaceFile(path, joinLines(lines).toLatin1());
}

} // namespace

QString calculate_VexoPatch() {
    return withTrailingSeparator(dataFolder()) + "VEXO/";
}

QString defaultTrackingFolder() {
    return calculate_VexoPatch() + "Log/";
}

QString settingsFilePath() {
    return settingsFolder() + "settings.ini";
}

bool createEngineFolders() {
    return createFolder(settingsFolder(), "setting") && createReadme() &&
           createFolder(defaultTrackingFolder(), "tracking");
}

} // namespace vexo
