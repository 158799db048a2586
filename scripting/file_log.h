// A text log of what goes to and comes from a device, cut to a number of rows, with a settings file of its
// own. The engine links one to its transaction queue but leaves it switched off.
#pragma once

#include "device/link/sniffer.h"

#include <QObject>
#include <QPointer>

namespace vexo {

class TErrContainer;
class TFDMisc;

struct TFileSniffer {
    /// Blank for the current folder.
    QString Folder;
    QString FileName;
    TSnifferFileFormats FileFormat = TSnifferFileFormats::snif_TXT;
};

struct TFileLimits {
    bool Active = false;
    int Count = 5000;
};

/// What stands before a row's text.
struct TExternalLogInfo {
    bool Active = false;
    bool AddDate = true;
    bool AddTime = true;
    bool UseBrackets = true;
    QString Delimiter = " : ";
    QString Marker_To = " -> ";
    QString Marker_From = " <- ";
};

struct TRowsDescription {
    TFileLimits Limitation;
    TExternalLogInfo ExternalInfo;
};

/// The operations return 0, -1, or `err::accessDenied` for a file or folder that can't be used.
class TFD_Sniffer : public QObject {
public:
    explicit TFD_Sniffer(QObject* parent = nullptr);

    TFileSniffer Settings;
    /// Only `snif_TXT` can be written. Its folder must exist.
    TFileSniffer DataFile;
    QPointer<TFDMisc> Misc;
    QPointer<TErrContainer> Errors;
    bool Active = false;
    TRowsDescription RowsDescription;

    /// Puts back the defaults, except for the two markers.
    void Init();
    int Load_Settings();
    int Save_Settings();
    int OpenOrCreate();
    /// Does nothing unless `Active`. After a failure the file is as it was.
    int Log_This(bool toDevice, const QString& target_Text);

private:
    bool check_SnifferComponents();
    int prepareSettingsFolder();
    QString dataPath() const;
    QString format_LogRow(bool toDevice, const QString& text) const;
};

} // namespace vexo
