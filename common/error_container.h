// The component to which the others report the outcome of each operation. It gives the last code's message
// and can append every failure to an error log.
#pragma once

#include "common/error_catalogue.h"
#include "common/error_codes.h"
#include "common/error_folders.h"

#include <QObject>

namespace vexo {

class TErrContainer : public QObject {
public:
    /// Finds the folders, creates the log folder and probes all four for write access.
    explicit TErrContainer(QObject* parent = nullptr);

    /// Whether the connectors throw after a failed transport step.
    bool RaiseMode = true;
    TFolders Folders;
    TAccessTo AccessTo;
    TLogFile LogFile;

    int LastErrorCode() const { return lastErrorCode_; }
    /// With `LogFile.LogErrors` on, also logs a failure; a log that can't be written changes nothing.
    void setLastErrorCode(int code);
    QString LastErrorMessage() const;

    TErrorLanguages Language() const { return language_; }
    /// Also gives the log the code page that holds the language's letters.
    void setLanguage(TErrorLanguages language);

    QString get_ErrorMessageByCode(int errorCode) const;

    bool init_Folders();
    bool init_LogFile();
    bool check_FoldersForAccess();

    /// The log operations are false when the folder can't be created, and throw std::runtime_error when the
    /// file can't be read or written; it then stays as it was.
    bool log_LastError() const;
    bool log_Message(const QString& e_Message) const;
    /// The row holds the given code and the current `LastErrorMessage`.
    bool log_MessageByCode(int errorCode) const;
    bool log_Exception_Ex(const QString& target_Folder, const QString& e_Message) const;
    /// True when the file exists afterwards.
    bool create_LogFile(bool RewriteIfExist) const;

private:
    int lastErrorCode_ = err::none;
    TErrorLanguages language_ = TErrorLanguages::English;
};

} // namespace vexo
