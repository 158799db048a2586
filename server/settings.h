// The settings of one automation object, with their defaults, and the file that keeps them between runs.
#pragma once

#include "server/enumerations.h"

#include <QString>

namespace vexo {

struct TTrackingMode {
    QString Path;
    QString FileName = "vexo_Log.txt";
    int RowLimit = 100;
    bool Engaged = false;
};

/// An event is fired only while its switch is on.
struct TEventsMode {
    bool active_OnAfterScriptExecute = true;
    bool active_OnBeforeScriptExecute = true;
    bool active_OnError = true;
    bool active_OnFirstProgress_Complete = true;
    bool active_OnFirstProgress_Init = true;
    bool active_OnFirstProgress_Loop = true;
    bool active_OnReceiveAnswer = true;
    bool active_OnScriptRowExecute = true;
    bool active_OnSecondProgress_Complete = true;
    bool active_OnSecondProgress_Init = true;
    bool active_OnSecondProgress_Loop = true;
    bool active_OnSendCommand = true;
    bool active_OnStatusChange = true;
    bool active_OnWait = true;
    bool active_OnAfterCloseConnection = true;
    bool active_OnAfterOpenConnection = true;
    bool active_OnAfterSettingsChange = true;
};

/// State of the running object; never stored.
struct TConnectedValues {
    bool toDevice = false;
};

struct TComServer_GlobalSettings {
    QString download_Path;
    /// Only stored: the tray icon is shown whatever it says.
    bool Show_TrayIcon = true;
    TTrackingMode Tracking_Mode;
    TEventsMode EventsMode;
    TVexoLanguage Errors_Language = TVexoLanguage::English;
    TConnectedValues Connected;
    TTransportProtocol TransportProtocol = TTransportProtocol::ctc_RS232;
    int TCPIP_Port = 3999;
    QString TCPIP_Address = "127.0.0.1";
    int ComPort = 1;
    int BaudRate = 115200;
    /// The model that the next connection starts out with.
    TDeviceModel Model_Index = TDeviceModel::mc_NS_22;
    bool RegisterActiveObject_OnStart = false;
    bool SaveSettings_AfterOpenConnection = true;
    bool CheckDeviceStatusOnCheckConnection = true;

    // Only stored: the transaction queue keeps defaults of its own.
    bool TQ_AutoDelete_Active = true;
    int TQ_AutoDelete_GlobalThreshold = 1440;
    int TQ_AutoDelete_Threshold = 7;
    bool TQ_LastErrors_Active = true;
    int TQ_LastErrors_Limit = 200;

    /// The slot of a status table that holds its texts in `Errors_Language`.
    int statusTextSlot() const { return Errors_Language == TVexoLanguage::Romanian ? 1 : 0; }
};

/// The defaults, with the user's own folders filled in.
TComServer_GlobalSettings defaultSettings();

/// A key that is missing or makes no sense gives its default. False, with `settings` untouched, when the
/// file can't be read.
bool loadSettings(const QString& path, TComServer_GlobalSettings& settings);

/// Writes every key and leaves those it doesn't know. After a failure the old file is still whole.
bool saveSettings(const QString& path, const TComServer_GlobalSettings& settings);

} // namespace vexo
