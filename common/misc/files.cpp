#include "platform/files.h"

#include "common/misc.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/formats.h"

#include <QDir>
#include <QFile>

namespace vexo {
namespace {

bool chooseFolder(QString& property, const QString& targetFolder, const QString& specificSubFolder) {
    QString folder = TFDMisc::checkForPathDelimiter(targetFolder);
    if (!specificSubFolder.trimmed().isEmpty())
        folder = withTrailingSeparator(folder + specificSubFolder);
    if (!TFDMisc::force_ThisFolder(folder))
        return false;
    property = folder;
    return true;
}

bool appendLine(const QString& path, const QString& line) {
    return static_cast<bool>(appendToFile(path, encodeText(joinLines({line}))));
}

QString timeStamp() {
    return formatDateTime(QDateTime::currentDateTime());
}

/// As users expect of it, the mask "*.*" also takes names without a dot.
QStringList matchingFiles(const QDir& folder, const QString& mask) {
    return folder.entryList({mask == "*.*" ? "*" : mask}, QDir::Files | QDir::Hidden);
}

} // namespace

QString TFDMisc::ApplicationFolder() {
    return withTrailingSeparator(programFolder());
}

bool TFDMisc::set_PersonalFolder(const QString& targetFolder, const QString& specificSubFolder) {
    return chooseFolder(personalFolder_, targetFolder, specificSubFolder);
}

bool TFDMisc::set_SettingsFolder(const QString& targetFolder, const QString& specificSubFolder) {
    return chooseFolder(settingsFolder_, targetFolder, specificSubFolder);
}

bool TFDMisc::set_LogFolder(const QString& targetFolder, const QString& specificSubFolder) {
    return chooseFolder(logFolder_, targetFolder, specificSubFolder);
}

bool TFDMisc::set_LogFile() {
    if (!QDir(logFolder_).exists())
        return false;
    logFile_ = logFolder_ + programName() + "_Log.txt";
    return QFile::exists(logFile_) || appendLine(logFile_, timeStamp() + ":Log file creation");
}

bool TFDMisc::log_Text(const QString& text) const {
    return QFile::exists(logFile_) && appendLine(logFile_, '[' + timeStamp() + "]: " + text);
}

QString TFDMisc::get_LogFile() const {
    return QFile::exists(logFile_) ? decodeText(readFile(logFile_).value_or(QByteArray())) : QString();
}

bool TFDMisc::log_TextToFolder(const QString& folder, const QString& fileName, const QString& text) {
    const QString path = checkForPathDelimiter(folder);
    return force_ThisFolder(path) && appendLine(path + fileName, text);
}

bool TFDMisc::force_ThisFolder(const QString& folder) {
    return !folder.isEmpty() && QDir().mkpath(folder);
}

bool TFDMisc::copy_AllFromTo(const QString& sourceFolder, const QString& targetFolder, const QString& mask) {
    const QDir source(sourceFolder);
    if (!source.exists() || !force_ThisFolder(targetFolder))
        return false;
    bool allCopied = true;
    for (const QString& name : matchingFiles(source, mask.trimmed().isEmpty() ? "*" : mask)) {
        const auto contents = readFile(source.filePath(name));
        if (!contents || !replaceFile(QDir(targetFolder).filePath(name), *contents))
            allCopied = false;
    }
    return allCopied;
}

bool TFDMisc::delete_FilesFromDir(const QString& folder, const QString& mask) {
    // To QDir an empty path is the current folder, which nobody means to empty by leaving a setting blank.
    QDir directory(folder);
    if (folder.isEmpty() || mask.isEmpty() || !directory.exists())
        return false;
    bool allDeleted = true;
    for (const QString& name : matchingFiles(directory, mask))
        if (!directory.remove(name))
            allDeleted = false;
    return allDeleted;
}

} // namespace vexo
