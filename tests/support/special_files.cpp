#include "tests/support/special_files.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace vexo::test {
namespace {

bool makeSocket(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The node stays when the socket is closed.
    const bool bound =
        socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound;
}

} // namespace

QStringList makeSpecialFiles(const QString& folder) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    const auto path = [&](const char* name) { return QFile::encodeName(dir.filePath(name)); };
    if (::mkfifo(path("fifo.txt"), 0600) != 0 || !makeSocket(path("socket.txt")) || !dir.mkdir("folder.txt"))
        ADD_FAILURE() << "Can't create the special files in " << folder.toStdString() << ": "
                      << std::strerror(errno);
    QStringList paths{dir.filePath("fifo.txt"), dir.filePath("socket.txt"), dir.filePath("folder.txt")};

    // Only the superuser may make a device node; for anyone else the other kinds have to do.
    constexpr unsigned nullMajor = 1;
    constexpr unsigned nullMinor = 3;
    if (::mknod(path("device.txt"), S_IFCHR | 0600, makedev(nullMajor, nullMinor)) == 0)
        paths += dir.filePath("device.txt");
    else if (errno != EPERM)
        ADD_FAILURE() << "Can't create a device node in " << folder.toStdString() << ": "
                      << std::strerror(errno);
    return paths;
}

QString kindOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) != 0)
        return "missing";
    switch (status.st_mode & S_IFMT) {
    case S_IFIFO:
        return "fifo";
    case S_IFSOCK:
        return "socket";
    case S_IFDIR:
        return "folder";
    case S_IFCHR:
        return "device";
    case S_IFREG:
        return "file";
    default:
        return "other";
    }
}

} // namespace vexo::test
