#include "platform/folders.h"

#include <QDir>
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

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace vexo
