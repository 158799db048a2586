// Whole-file reading, atomic replacing and appending, and the CR LF lines that all our files use.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace vexo {

enum class FileAccess { Default, OwnerOnly };

/// The outcome of a write: true on success, otherwise `error` says which file and why.
struct WriteResult {
    QString error;

    explicit operator bool() const { return error.isEmpty(); }
};

/// Whether the name holds a regular file or nothing. Only such a name is read or replaced: a FIFO would keep
/// the reader waiting, and a device, a socket or a folder must not turn into a plain file.
bool isRegularOrFree(const QString& path);

/// Whether the system takes the name: neither the whole nor any of its parts is longer than it allows.
bool fitsPathLimits(const QString& path);

/// Nothing when the file is missing, is not a regular file or can't be read. It never waits for a writer.
std::optional<QByteArray> readFile(const QString& path);

/// Creates or replaces a regular file; a link stays, and the file at the end of its chain is replaced. After
/// a failure or a crash the old file is still whole, and after a success the new one outlasts a power cut. A
/// replaced file keeps its permissions; a new one is its owner's alone with `OwnerOnly`.
WriteResult replaceFile(const QString& path, QByteArrayView contents,
                        FileAccess access = FileAccess::Default);

/// Writes the folder's list of names to the disk, so that a file just renamed, made or removed in it stays so
/// after a power cut. False, with `errno` set, when that fails.
bool syncFolder(const QString& folder);

/// Where the links that start at `path` end: the path itself when it is no link, the name that the last link
/// gives when that is missing, and nothing, with `errno` set, when they go round or can't be read. A relative
/// link is read from its own folder. The path is never tidied up, since a ".." after a linked folder leads
/// where the system takes it, not where the spelling seems to.
std::optional<QString> linkEnd(const QString& path);

/// Removes what `replaceFile`, killed at the wrong moment, left beside the file, or beside the link that
/// names it, and nothing else; only the first time that the process asks for this file. Ask before the
/// process first replaces the file, so that none of its own replacements can be under way.
void removeLeftoversOnce(const QString& path);

/// Creates the file when it is missing. With `OwnerOnly` an existing file too becomes its owner's alone.
WriteResult appendToFile(const QString& path, QByteArrayView contents,
                         FileAccess access = FileAccess::Default);

/// Cuts at CR LF, CR or LF. A final line end starts no further line, so an empty text has no lines.
QStringList splitLines(QStringView text);

/// Every line followed by CR LF.
QString joinLines(const QStringList& lines);

} // namespace vexo
