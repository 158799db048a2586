#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexo {
namespace {

WriteResult failureOf(const QFileDevice& file) {
    return {QString("Cannot write file \"%1\". %2").arg(file.fileName(), file.errorString())};
}

/// The permissions are narrowed before the first byte is written, so a secret is never readable.
bool writeAll(QFileDevice& file, QByteArrayView contents, FileAccess access) {
    if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    return file.write(contents.data(), contents.size()) == contents.size() && file.flush();
}

} // namespace

bool isRegularOrFree(const QString& path) {
    const QFileInfo file(path);
    return !file.exists() || file.isFile();
}

bool fitsPathLimits(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return name.size() < PATH_MAX && std::ranges::all_of(name.split('/'), [](const QByteArray& part) {
               return part.size() <= NAME_MAX;
           });
}

std::optional<QByteArray> readFile(const QString& path) {
    // What was opened is judged, not the name, which may have changed hands in between.
    const int descriptor =
        path.isEmpty() ? -1 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    QFile file;
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0)
            ::close(descriptor);
        return std::nullopt;
    }
    QByteArray contents = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return contents;
}

WriteResult appendToFile(const QString& path, QByteArrayView contents, FileAccess access) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || !writeAll(file, contents, access))
        return failureOf(file);
    return {};
}

QStringList splitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines += text.sliced(start, end - start).toString();
        start = end + (text.sliced(end).startsWith(u"\r\n") ? 2 : 1);
    }
    return lines;
}

QString joinLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

} // namespace vexo
