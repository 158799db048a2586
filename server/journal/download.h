// Fetches the journal files for the tax authority into the download folder: the device lists those of a
// range, then hands out each in Base64 parts.
#pragma once

#include <QStringList>

#include <functional>

namespace vexo {

struct Driver;
struct ListedFile;

/// Results are codes, which are also stored as the last error, and a failure fires OnError. After a failure
/// the files finished before it stay, and the one under way is left as it was.
class JournalDownload {
public:
    explicit JournalDownload(Driver& driver) : driver_(driver) {}

    int byZRange();
    int byDateRange();

private:
    struct Answer {
        int code = 0;
        QStringList fields;
    };

    int download(const QString& first, const QString& last);
    /// Stores the code and fires a failure, with the reason where there is one.
    int report(int code, const QString& why);
    /// `why` is set where the code alone would not tell what was wrong.
    int fetch(const QString& first, const QString& last, QString& why);
    int read_DeviceFile(QByteArray& list);
    int check_SaveNames(const QList<ListedFile>& files, const QString& folder, QString& why);
    int download_ListedFiles(const QList<ListedFile>& files, const QString& folder);
    int downloadFile(const ListedFile& file, const QString& folder);
    int get_DeviceFileState(qint64& size);
    int read_DeviceFileContent(qint64 size, QByteArray& contents);
    /// `onPart` gets the number of bytes in the part, and of those read so far.
    int readParts(QByteArray& data, const std::function<void(qint64 length, qint64 total)>& onPart);

    int select_DeviceFile(const QString& name);
    Answer readStep();
    Answer step(const QStringList& fields);

    Driver& driver_;
};

} // namespace vexo
