#include "platform/computer_facts.h"

#include "platform/files.h"

#include <QDir>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace vexo {
namespace {

QString textOf(const QString& path) {
    return QString::fromUtf8(readFile(path).value_or(QByteArray()));
}

/// What the pattern's one group holds in the first line that begins with the pattern.
QString valueIn(const QString& text, const QString& pattern) {
    return QRegularExpression('^' + pattern, QRegularExpression::MultilineOption).match(text).captured(1);
}

} // namespace

QString userName() {
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : qEnvironmentVariable("USER");
}

QString localIpAddress() {
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return {};
}

QString userFolder(const QString& name) {
    const QString list = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "user-dirs.dirs");
    if (list.isEmpty())
        return {};
    return valueIn(textOf(list), "XDG_" + name + "_DIR=\"(.*)\"").replace("$HOME", QDir::homePath());
}

MemoryFacts memoryFacts() {
    const QString info = textOf("/proc/meminfo");
    const auto bytes = [&](const QString& key) {
        return valueIn(info, key + ": *(\\d+) kB").toULongLong() * 1024;
    };
    return {.totalPhysical = bytes("MemTotal"),
            .freePhysical = bytes("MemAvailable"),
            .totalSwap = bytes("SwapTotal"),
            .freeSwap = bytes("SwapFree")};
}

} // namespace vexo
