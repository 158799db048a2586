#include "common/misc.h"
#include "platform/version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vexo {

QString TFDMisc::get_AppVersionInfo() {
    return programVersion().toString();
}

QString TFDMisc::get_AppVersionInfo(QString& Major, QString& Minor, QString& Revision, QString& Build) {
    const QVersionNumber version = programVersion();
    Major = QString::number(version.segmentAt(0));
    Minor = QString::number(version.segmentAt(1));
    Revision = QString::number(version.segmentAt(2));
    Build = QString::number(version.segmentAt(3));
    return version.toString();
}

std::optional<FileVersionInfo> TFDMisc::get_VersionInfo_ForFile(const QString& fileName) {
    FileVersionInfo info{.md5 = md5File(fileName)};
    if (info.md5.isEmpty())
        return std::nullopt;
    if (QFileInfo(fileName) == QFileInfo(QCoreApplication::applicationFilePath())) {
        info.version = get_AppVersionInfo();
        info.description = QCoreApplication::applicationName();
    }
    return info;
}

} // namespace vexo
