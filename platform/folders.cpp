#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexo {

QString dataFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString documentsFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString homeFolder() {
    return QDir::homePath();
}

QString temporaryFolder() {
    return QDir::tempPath();
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

QString programName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace vexo
