// The folders that an error container knows, whether they can be written, and the settings of its error log.
#pragma once

#include "platform/code_page.h"

#include <QString>

namespace vexo {

enum class TLogFileFormats { txt, csv };
enum class TFolderTargetType { ftt_Unknown, ftt_Log, ftt_AppData, ftt_RealApp, ftt_Personal };

/// Every path ends with a separator; an empty one is stored as "./".
class TFolders {
public:
    /// Starts with folders below the temporary folder.
    TFolders();

    const QString& Log() const { return log_; }
    const QString& AppData() const { return appData_; }
    const QString& RealApp() const { return realApp_; }
    const QString& Personal() const { return personal_; }
    void setLog(const QString& path);
    void setAppData(const QString& path);
    void setRealApp(const QString& path);
    void setPersonal(const QString& path);

    static QString check_ForPathDelimiter(const QString& sourceFolder);

private:
    QString log_;
    QString appData_;
    QString realApp_;
    QString personal_;
};

/// What the last probe of each folder found.
class TAccessTo {
public:
    bool LogFolder() const { return logFolder_; }
    bool AppDataFolder() const { return appDataFolder_; }
    bool RealAppFolder() const { return realAppFolder_; }
    bool PersonalFolder() const { return personalFolder_; }

    void check_AccessTo(const QString& targetFolder, TFolderTargetType folderTargetType);

    /// Creates the folder when it is missing and tells whether a file can be written and deleted in it.
    /// Touches no file that is already there.
    static bool check_AccessToFolder(const QString& targetFolder);

private:
    bool logFolder_ = false;
    bool appDataFolder_ = false;
    bool realAppFolder_ = false;
    bool personalFolder_ = false;
};

class TLogFile {
public:
    /// The name inside `TFolders::Log`.
    QString FileName = defaultFileName();
    bool LogErrors = false;
    int CodePage = cyrillicCodePage;
    /// When off, each row replaces the file.
    bool AppendFile = true;

    TLogFileFormats FileFormat() const { return fileFormat_; }
    /// Also changes ".txt" in `FileName` to ".csv", or back.
    void setFileFormat(TLogFileFormats format);

    /// The most rows that the file may hold; 0 for no limit.
    int RowsCountLimitation() const { return rowsCountLimitation_; }
    void setRowsCountLimitation(int rows);

    /// The program's name followed by "_log.txt".
    static QString defaultFileName();

private:
    TLogFileFormats fileFormat_ = TLogFileFormats::txt;
    int rowsCountLimitation_ = 2048;
};

} // namespace vexo
