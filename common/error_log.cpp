#include "common/error_container.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/formats.h"
#include "platform/shared_files.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace vexo {
namespace {

/// A row of the current time, the labels and the message.
QString formatRow(TLogFileFormats format, QStringList labels, const QString& message) {
    labels.prepend(formatDateTime(QDateTime::currentDateTime()));
    if (format == TLogFileFormats::csv)
        return '"' + labels.join("\";\"") + "\";\"" + message + "\";";
    return '[' + labels.join("][") + "]: " + message;
}

QString codeLabel(int code) {
    return QString("ErrorCode:%1").arg(code);
}

WriteResult addRow(const TLogFile& settings, const QString& path, const QString& row) {
    const SharedFileUpdate update;
    // The rows are handled as bytes (Latin-1 maps them one to one), so that those written under another
    // language's code page survive.
    QStringList rows;
    if (settings.AppendFile && QFile::exists(path)) {
        const auto contents = readFile(path);
        if (!contents)
            return {.error = "Cannot read " + path};
        rows = splitLines(QString::fromLatin1(*contents));
    }
    rows.append(QString::fromLatin1(encodeText(row, settings.CodePage)));

    const int limit = settings.RowsCountLimitation();
    if (limit > 0 && rows.size() > limit)
        rows = rows.last(limit - 1);
    return replaceFile(path, joinLines(rows).toLatin1());
}

void throwOnFailure(const char* operation, const WriteResult& result) {
    if (!result)
        throw std::runtime_error(QString("Exception in \"TErrContainer.%1\" metod: %2")
                                     .arg(operation, result.error)
                                     .toStdString());
}

bool logRow(const char* operation, const TLogFile& settings, const QString& folder, const QStringList& labels,
            const QString& message) {
    if (!QDir().mkpath(folder))
        return false;
    const QString row = formatRow(settings.FileFormat(), labels, message);
    throwOnFailure(operation, addRow(settings, folder + settings.FileName, row));
    return true;
}

} // namespace

bool TErrContainer::log_LastError() const {
    return lastErrorCode_ == err::none ||
           logRow("log_LastError", LogFile, Folders.Log(), {codeLabel(lastErrorCode_)}, LastErrorMessage());
}

bool TErrContainer::log_Message(const QString& e_Message) const {
    return logRow("log_Message", LogFile, Folders.Log(), {}, e_Message);
}

bool TErrContainer::log_MessageByCode(int errorCode) const {
    return logRow("log_MessageByCode", LogFile, Folders.Log(), {codeLabel(errorCode)}, LastErrorMessage());
}

bool TErrContainer::log_Exception_Ex(const QString& target_Folder, const QString& e_Message) const {
    return logRow("log_Exception_Ex", LogFile, TFolders::check_ForPathDelimiter(target_Folder), {},
                  e_Message);
}

bool TErrContainer::create_LogFile(bool RewriteIfExist) const {
    const QString path = Folders.Log() + LogFile.FileName;
    if (AccessTo.LogFolder() && QDir().mkpath(Folders.Log()) && (RewriteIfExist || !QFile::exists(path)))
        throwOnFailure("create_LogFile", replaceFile(path, {}));
    return QFile::exists(path);
}

} // namespace vexo
