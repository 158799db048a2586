#include "device/usable_folder.h"

#include "platform/folders.h"

#include <QDir>

namespace vexo {

QString usableFolder(const QString& wanted) {
    const bool usable = !wanted.trimmed().isEmpty() && QDir().mkpath(wanted);
    return withTrailingSeparator(usable ? wanted : temporaryFolder());
}

} // namespace vexo
