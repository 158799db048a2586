#include "server/journal/download.h"

#include "device/command_numbers.h"
#include "platform/files.h"
#include "platform/formats.h"
#include "server/driver.h"
#include "server/journal/base64_decoder.h"
#include "server/journal/file_list.h"
#include "server/progress.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

namespace vexo {
namespace {

constexpr qsizetype dataField = 1;
constexpr qsizetype sizeField = 2;
/// For the progress of a list whose size the device does not tell.
constexpr qint64 assumedListSize = 100;

/// A file name with one would break the lines of a log, or of a script that lists the folder.
bool holdsControl(const QString& name) {
    return std::ranges::any_of(name,
                               [](QChar character) { return character.category() == QChar::Other_Control; });
}

int write_DownloadedFile(const QString& folder, const QString& saveAs, const QByteArray& contents) {
    const std::optional<QString> path = pathInFolder(folder, saveAs);
    if (path && !isRegularOrFree(*path))
        return err::general;
    return path && replaceFile(*path, contents) ? err::none : err::deleteFileDenied;
}

} // namespace

int JournalDownload::byZRange() {
    const NumberRange range = driver_.state.journal.zReports;
    if (range.reversed())
        return report(err::invalidParameter, {});
    return download(QString::number(range.first), QString::number(range.last));
}

int JournalDownload::byDateRange() {
    const JournalSelection& selection = driver_.state.journal;
    return download(selection.firstDate, selection.lastDate);
}

int JournalDownload::download(const QString& first, const QString& last) {
    QString why;
    const int code = fetch(first, last, why);
    return report(code, why);
}

/// Every failure is fired here, once, whichever step it came from.
int JournalDownload::report(int code, const QString& why) {
    driver_.dm.storeCode(code);
    if (code != err::none) {
        const QString message = driver_.dm.ErrContainer1.LastErrorMessage();
        driver_.events.fire_OnError_AndLog(code, why.isEmpty() ? message : message + "\r\n" + why);
    }
    return code;
}

int JournalDownload::fetch(const QString& first, const QString& last, QString& why) {
    if (!driver_.dm.settings.Connected.toDevice)
        return err::deviceNotConnected;
    const QStringList request = {"0", first, last};
    if (!expandedFields(request))
        return err::invalidParameter;
    const QString folder = TFDMisc::checkForPathDelimiter(driver_.dm.settings.download_Path);
    if (!QDir().mkpath(folder))
        return err::folderAccessDenied;
    if (const int code = step(request).code)
        return code;

    QByteArray list;
    if (const int code = read_DeviceFile(list))
        return code;
    const std::optional<QList<ListedFile>> files = parse_FileListXML(list);
    if (!files)
        return err::general;
    if (const int code = check_SaveNames(*files, folder, why))
        return code;
    return download_ListedFiles(*files, folder);
}

/// Before anything is written, since a list that the device got wrong would otherwise leave some of its files
/// written and others lost: of two entries that land in one file only the second would stay.
int JournalDownload::check_SaveNames(const QList<ListedFile>& files, const QString& folder, QString& why) {
    QSet<QString> paths;
    for (const ListedFile& file : files) {
        if (holdsControl(file.saveAs)) {
            why = "The device lists a file to be saved under a name with a control character.";
            return err::invalidParameter;
        }
        const std::optional<QString> path = pathInFolder(folder, file.saveAs);
        if (path && paths.contains(*path)) {
            why = "The device lists two files to be saved as \"" + file.saveAs + "\".";
            return err::invalidFileName;
        }
        if (path)
            paths.insert(*path);
    }
    return err::none;
}

int JournalDownload::read_DeviceFile(QByteArray& list) {
    const Progress progress(driver_.events, Progress::Bar::Both);
    const Answer opening = readStep();
    if (opening.code != err::none)
        return opening.code;
    if (opening.fields.size() <= dataField)
        return err::answerNotByProtocol;
    const qint64 told = parseInteger(opening.fields.value(sizeField)).value_or(0);
    const qint64 size = told > 0 ? told : assumedListSize;

    return readParts(list, [&](qint64 length, qint64 total) {
        progress.report(Progress::Bar::First, total, size);
        for (qint64 byte = 0; byte < length; ++byte)
            progress.report(Progress::Bar::Second, byte, std::max<qint64>(length - 1, 1));
    });
}

int JournalDownload::download_ListedFiles(const QList<ListedFile>& files, const QString& folder) {
    const Progress progress(driver_.events, Progress::Bar::First);
    if (files.isEmpty())
        return err::noFilesForDownload;
    qint64 done = 0;
    for (const ListedFile& file : files) {
        if (const int code = downloadFile(file, folder))
            return code;
        progress.report(++done, files.size());
    }
    return err::none;
}

int JournalDownload::downloadFile(const ListedFile& file, const QString& folder) {
    if (driver_.state.cancelLoop)
        return err::cancelledByUser;
    if (const int code = select_DeviceFile(file.name))
        return code;
    qint64 size = 0;
    if (const int code = get_DeviceFileState(size))
        return code;
    QByteArray contents;
    if (const int code = read_DeviceFileContent(size, contents))
        return code;
    return write_DownloadedFile(folder, file.saveAs, contents);
}

int JournalDownload::get_DeviceFileState(qint64& size) {
    const Answer opening = readStep();
    if (opening.code != err::none)
        return opening.code;
    if (opening.fields.size() <= sizeField)
        return err::answerNotByProtocol;
    size = parseInteger(opening.fields[sizeField]).value_or(0);
    return size > 0 ? err::none : err::general;
}

/// The protocol checks each part but not the whole file, so a part lost or given twice shows only in the
/// length.
int JournalDownload::read_DeviceFileContent(qint64 size, QByteArray& contents) {
    const Progress progress(driver_.events, Progress::Bar::Second);
    const int code = readParts(contents, [&](qint64, qint64 total) { progress.report(total, size); });
    const bool whole = code != err::none || contents.size() == size;
    return whole ? code : err::answerNotByProtocol;
}

int JournalDownload::readParts(QByteArray& data, const std::function<void(qint64, qint64)>& onPart) {
    Base64Decoder decoder;
    while (!driver_.state.cancelLoop) {
        const Answer answer = readStep();
        if (answer.code == err::deviceNoMoreData) {
            const std::optional<QByteArray> whole = decoder.result();
            data = whole.value_or(QByteArray());
            return whole ? err::none : err::answerNotByProtocol;
        }
        if (answer.code != err::none)
            return answer.code;
        const QString part = answer.fields.value(dataField);
        const qint64 before = decoder.size();
        if (part.isEmpty() || !decoder.add(part))
            return err::answerNotByProtocol;
        onPart(decoder.size() - before, decoder.size());
    }
    return err::cancelledByUser;
}

int JournalDownload::select_DeviceFile(const QString& name) {
    return step({"0", name}).code;
}

JournalDownload::Answer JournalDownload::readStep() {
    return step({"1"});
}

/// A value that would add a field sends nothing. The end of the data comes as an error code, and a failure is
/// fired once the download has ended, so no step fires one.
JournalDownload::Answer JournalDownload::step(const QStringList& fields) {
    if (!expandedFields(fields))
        return {err::invalidParameter, {}};
    const QScopedValueRollback quiet(driver_.state.sendOnError, false);
    QString output;
    const int code = driver_.commands.execute(cmd::taxAuthorityFiles, fields.join('\t') + '\t', output);
    return {code, driver_.dm.FiscalDevice1.answerFieldsList};
}

} // namespace vexo
