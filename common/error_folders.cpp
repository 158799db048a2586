#include "common/error_folders.h"

#include "platform/folders.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>

namespace vexo {

TFolders::TFolders() {
    const QString root = temporaryFolder() + "/KorvelApplications/";
    setLog(root + "Log");
    setAppData(root + "AppData");
    setRealApp(root + "RealApp");
    setPersonal(root + "Personal");
}

void TFolders::setLog(const QString& path) {
    log_ = check_ForPathDelimiter(path);
}

void TFolders::setAppData(const QString& path) {
    appData_ = check_ForPathDelimiter(path);
}

void TFolders::setRealApp(const QString& path) {
    realApp_ = check_ForPathDelimiter(path);
}

void TFolders::setPersonal(const QString& path) {
    personal_ = check_ForPathDelimiter(path);
}

QString TFolders::check_ForPathDelimiter(const QString& sourceFolder) {
    return sourceFolder.isEmpty() ? "./" : withTrailingSeparator(sourceFolder);
}

void TAccessTo::check_AccessTo(const QString& targetFolder, TFolderTargetType folderTargetType) {
    switch (folderTargetType) {
    case TFolderTargetType::ftt_Log:
        logFolder_ = check_AccessToFolder(targetFolder);
        break;
    case TFolderTargetType::ftt_AppData:
        appDataFolder_ = check_AccessToFolder(targetFolder);
        break;
    case TFolderTargetType::ftt_RealApp:
        realAppFolder_ = check_AccessToFolder(targetFolder);
        break;
    case TFolderTargetType::ftt_Personal:
        personalFolder_ = check_AccessToFolder(targetFolder);
        break;
    case TFolderTargetType::ftt_Unknown:
        break;
    }
}

bool TAccessTo::check_AccessToFolder(const QString& targetFolder) {
    const QDir folder(targetFolder);
    QTemporaryFile probe(folder.absoluteFilePath(".vexo-probe-XXXXXX"));
    return folder.mkpath(".") && probe.open() && probe.write("Test file\r\n") > 0 && probe.flush() &&
           probe.remove();
}

void TLogFile::setFileFormat(TLogFileFormats format) {
    fileFormat_ = format;
    const bool csv = format == TLogFileFormats::csv;
    const QString former = csv ? ".txt" : ".csv";
    if (FileName.contains(former))
        FileName.replace(former, csv ? ".csv" : ".txt", Qt::CaseInsensitive);
}

void TLogFile::setRowsCountLimitation(int rows) {
    rowsCountLimitation_ = std::max(rows, 0);
}

QString TLogFile::defaultFileName() {
    return programName() + "_log.txt";
}

} // namespace vexo
