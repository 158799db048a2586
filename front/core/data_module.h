// What all windows of the front share. It outlives them.
#pragma once

#include "common/misc.h"
#include "front/core/action_runner.h"
#include "front/language/messages.h"
#include "front/link/device_link.h"

namespace vexo::front {

/// The data for opening a receipt. The login fills in the operator, the sales screen the client.
struct TOpen_BonRec {
    int OperatorID = 0; ///< 0 while nobody is logged in
    QString OperatorPass;
    int TillNmb = 0;
    bool Invoice = false;
    QString TAXN;
    QString AirPortID;
    QString ClientName;
    QString ClientSurname;
    int DocType = 0;
    QString DocID;
};

class TdataM : public QObject {
    Q_OBJECT

public:
    /// In the language in force, which is settled only after the pages are built: read them when needed.
    TErrorMessages errMsg;
    ActionRunner actions;
    DeviceLink link{actions, errMsg};
    TFDMisc FDMisc1;

    TOpen_BonRec open_Fiscal_record;
    /// The folder last chosen for a report or a journal file.
    QString rootDir;
    /// Withholds the pages that are meant for service technicians.
    bool ClientVer = false;
    /// Shows device errors in a message box instead of the status bar.
    bool ShowErr = false;

    /// Forgets the invoice and airport client.
    void nullAirportFields();
    /// Ends the connection and returns to the connect page.
    void logOut() { Q_EMIT logOutRequested(); }

    /// Opens the folder in the desktop's file manager, through `QDesktopServices`.
    static void show_Folder(const QString& target_Folder);

Q_SIGNALS:
    void logOutRequested();
};

/// What password edits show at first: $VEXO_OPERATOR_PASSWORD, or the devices' factory password.
QString defaultOperatorPassword();

inline constexpr int operatorCount = 30;

/// "Operator 1" to "Operator 30".
QStringList operatorNames();

} // namespace vexo::front
