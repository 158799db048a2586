#include "server/program/registration.h"

#include "platform/automation/bus.h"
#include "platform/automation/type_library.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vexo {
namespace {

QString serviceFile(const QString& dataFolder) {
    return QString("%1/dbus-1/services/%2.service").arg(dataFolder, automation::serviceName);
}

QString interfaceFile(const QString& dataFolder, const QString& name) {
    return QString("%1/dbus-1/interfaces/%2.xml").arg(dataFolder, name);
}

/// The bus undoes a key file's escapes and then splits the line as a shell would.
QString quotedForExec(QString path) {
    if (!path.contains(QRegularExpression(R"([^\w/.+-])")))
        return path;
    return "'" + path.replace("'", R"('"'"')").replace("\\", "\\\\").replace("\n", "\\n") + "'";
}

WriteResult write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    return replaceFile(path, text.toUtf8());
}

} // namespace

QString systemDataFolder() {
    // The user's own folder comes first.
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(1, "/usr/share");
}

WriteResult registerServer(const QString& dataFolder, const QString& program) {
    for (const auto& [name, xml] : automation::typeLibrary())
        if (WriteResult result = write(interfaceFile(dataFolder, name), xml); !result)
            return result;
    return write(serviceFile(dataFolder), QString("[D-BUS Service]\nName=%1\nExec=%2 --embedding\n")
                                              .arg(automation::serviceName, quotedForExec(program)));
}

WriteResult unregisterServer(const QString& dataFolder) {
    QStringList paths{serviceFile(dataFolder)};
    for (const auto& [name, xml] : automation::typeLibrary())
        paths.append(interfaceFile(dataFolder, name));
    for (const QString& path : paths)
        if (QFile file(path); file.exists() && !file.remove())
            return {QString("Can't remove %1: %2").arg(path, file.errorString())};
    return {};
}

} // namespace vexo
