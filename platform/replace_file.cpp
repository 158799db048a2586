// Replacing a file atomically. The new version is written unnamed where the file system allows, gets a name
// beside the file once it is complete, and is then renamed over the file. A process that dies before the
// rename leaves at most that name behind, which no one else makes, so that it can be told from a user's copy.
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexo {
namespace {

/// The new version of "name" is "name.saving-" and six of these.
constexpr char newVersionMark[] = ".saving-";
constexpr int newVersionLength = 6;
constexpr char newVersionLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr char newVersionPattern[] = "[A-Za-z0-9]{6}";

QString newVersionName(const QString& path) {
    QString name = path + newVersionMark;
    for (int letter = 0; letter < newVersionLength; ++letter)
        name += QLatin1Char(
            newVersionLetters[QRandomGenerator::global()->bounded(int(sizeof newVersionLetters) - 1)]);
    return name;
}

WriteResult failure(const QString& path, int error) {
    return {QString("Cannot write file \"%1\". %2").arg(path, QString::fromLocal8Bit(std::strerror(error)))};
}

/// The descriptor and, once it has one, the name of a new version; both go with it unless it was committed.
class NewVersion {
public:
    explicit NewVersion(const QString& path) : path_(path) {}
    ~NewVersion() {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!name_.isEmpty())
            ::unlink(QFile::encodeName(name_).constData());
    }
    Q_DISABLE_COPY_MOVE(NewVersion)

    /// Made with `createMode` less the process's mask, then given `mode` if there is one.
    bool open(mode_t createMode, std::optional<mode_t> mode) {
        const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
        descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode);
        if (descriptor < 0 && !name([&](const QByteArray& candidate) {
                descriptor =
                    ::open(candidate.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, createMode);
                return descriptor >= 0;
            }))
            return false;
        return !mode || ::fchmod(descriptor, *mode) == 0;
    }

    bool commit() {
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(descriptor);
        if (name_.isEmpty() && !name([&](const QByteArray& candidate) {
                return ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, candidate.constData(),
                                AT_SYMLINK_FOLLOW) == 0;
            }))
            return false;
        if (::rename(QFile::encodeName(name_).constData(), QFile::encodeName(path_).constData()) != 0)
            return false;
        name_.clear();
        // Until the folder is on the disk, a power cut may bring the old file back. Its name is taken as it
        // is spelt, as the rename took it, since a ".." after a linked folder leads elsewhere once tidied.
        const qsizetype slash = path_.lastIndexOf('/');
        return syncFolder(slash < 0 ? QString(".") : path_.left(std::max<qsizetype>(slash, 1)));
    }

    int descriptor = -1;

private:
    /// Tries names until `make` succeeds in making the file under one, or fails otherwise than by finding it
    /// taken; `errno` then tells why.
    template <typename Make>
    bool name(const Make& make) {
        constexpr int tries = 100;
        for (int attempt = 0; attempt < tries; ++attempt) {
            const QString candidate = newVersionName(path_);
            if (make(QFile::encodeName(candidate))) {
                name_ = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QString path_;
    QString name_;
};

bool writeAll(int descriptor, QByteArrayView contents) {
    while (!contents.isEmpty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR)
            return false;
        contents = contents.sliced(std::max<ssize_t>(written, 0));
    }
    return ::fsync(descriptor) == 0;
}

/// That of the file that it replaces, which its owner may have widened or narrowed on purpose.
std::optional<mode_t> existingMode(const QString& path) {
    struct stat existing {};
    if (::stat(QFile::encodeName(path).constData(), &existing) != 0)
        return std::nullopt;
    return existing.st_mode & ALLPERMS;
}

/// Removes the new versions of this file that were never renamed over it, the first time it is asked.
void removeLeftoversOf(const QFileInfo& file) {
    static QMutex mutex;
    static QSet<QString> done;
    const QMutexLocker lock(&mutex);
    if (done.contains(file.absoluteFilePath()))
        return;
    done.insert(file.absoluteFilePath());
    const QRegularExpression leftover(QString("^%1%2%3$")
                                          .arg(QRegularExpression::escape(file.fileName()),
                                               QRegularExpression::escape(newVersionMark),
                                               newVersionPattern));
    for (const QString& name : file.dir().entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (leftover.match(name).hasMatch())
            QFile::remove(file.dir().filePath(name));
}

} // namespace

bool syncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return synced;
}

std::optional<QString> linkEnd(const QString& path) {
    // The system gives up after as many.
    constexpr int mostLinks = 40;
    QString end = path;
    for (int links = 0; links <= mostLinks; ++links) {
        const QByteArray name = QFile::encodeName(end);
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return end;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
        if (length < 0 || length == target.size()) {
            errno = length < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        target.truncate(length);
        const qsizetype folderEnd = end.lastIndexOf('/') + 1;
        end = (target.startsWith('/') ? QString() : end.left(folderEnd)) + QFile::decodeName(target);
    }
    errno = ELOOP;
    return std::nullopt;
}

WriteResult replaceFile(const QString& path, QByteArrayView contents, FileAccess access) {
    // A link stays a link, however many lead on from it: the file at the end is replaced.
    const std::optional<QString> end = linkEnd(path);
    if (!end)
        return failure(path, errno);
    const QString& target = *end;
    NewVersion version(target);
    const std::optional<mode_t> mode = existingMode(target);
    // Nobody else can read a secret, not even while it is written.
    const mode_t createMode = mode || access == FileAccess::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    if (target.isEmpty() || !version.open(createMode, mode) || !writeAll(version.descriptor, contents))
        return failure(path, target.isEmpty() ? ENOENT : errno);
    // Judged as late as possible, since the name may be taken meanwhile.
    if (!isRegularOrFree(target))
        return {QString("Cannot write file \"%1\". It is not a regular file.").arg(path)};
    if (!version.commit())
        return failure(path, errno);
    return {};
}

void removeLeftoversOnce(const QString& path) {
    // A save leaves its new version beside the file at the end of the links; one made before the name
    // became a link lies beside the name.
    removeLeftoversOf(QFileInfo(linkEnd(path).value_or(path)));
    if (QFileInfo(path).isSymLink())
        removeLeftoversOf(QFileInfo(path));
}

} // namespace vexo
