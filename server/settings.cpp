#include "server/settings.h"

#include "models/model_table.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/shared_files.h"
#include "server/engine_folders.h"

#include <QDebug>

#include <climits>

namespace vexo {
namespace {

constexpr const char* section = "vexo_COMServer";

/// The keys of the file, in the order in which they are first written.
template <typename Settings, typename Visitor>
void forEachKey(Settings& settings, Visitor key) {
    auto& events = settings.EventsMode;
    key("Show_TrayIcon", settings.Show_TrayIcon);
    key("Tracking_Mode_Engaged", settings.Tracking_Mode.Engaged);
    key("Active_OnAfterScriptExecute", events.active_OnAfterScriptExecute);
    key("Active_OnBeforeScriptExecute", events.active_OnBeforeScriptExecute);
    key("Active_OnError", events.active_OnError);
    key("Active_OnFirstProgress_Complete", events.active_OnFirstProgress_Complete);
    key("Active_OnFirstProgress_Init", events.active_OnFirstProgress_Init);
    key("Active_OnFirstProgress_Loop", events.active_OnFirstProgress_Loop);
    key("Active_OnReceiveAnswer", events.active_OnReceiveAnswer);
    key("Active_OnScriptRowExecute", events.active_OnScriptRowExecute);
    key("Active_OnSecondProgress_Complete", events.active_OnSecondProgress_Complete);
    key("Active_OnSecondProgress_Init", events.active_OnSecondProgress_Init);
    key("Active_OnSecondProgress_Loop", events.active_OnSecondProgress_Loop);
    key("Active_OnSendCommand", events.active_OnSendCommand);
    key("Active_OnStatusChange", events.active_OnStatusChange);
    key("Active_OnWait", events.active_OnWait);
    key("Active_OnAfterCloseConnection", events.active_OnAfterCloseConnection);
    key("Active_OnAfterOpenConnection", events.active_OnAfterOpenConnection);
    key("Active_OnAfterSettingsChange", events.active_OnAfterSettingsChange);
    key("RegisterActiveObject_OnStart", settings.RegisterActiveObject_OnStart);
    key("SaveSettings_AfterOpenConnection", settings.SaveSettings_AfterOpenConnection);
    key("CheckDeviceStatusOnCheckConnection", settings.CheckDeviceStatusOnCheckConnection);
    key("Language", settings.Errors_Language);
    key("TransportProtocol", settings.TransportProtocol);
    key("Tracking_Mode_Path", settings.Tracking_Mode.Path);
    key("Tracking_Mode_FileName", settings.Tracking_Mode.FileName);
    key("Tracking_RowLimit", settings.Tracking_Mode.RowLimit);
    key("TCPIP_Port", settings.TCPIP_Port);
    key("IPAddress", settings.TCPIP_Address);
    key("ComPort", settings.ComPort);
    key("BaudRate", settings.BaudRate);
    key("Model_Index", settings.Model_Index);
    key("download_Path", settings.download_Path);
    key("TQ_AutoDelete_Active", settings.TQ_AutoDelete_Active);
    key("TQ_AutoDelete_GlobalThreshold", settings.TQ_AutoDelete_GlobalThreshold);
    key("TQ_AutoDelete_Threshold", settings.TQ_AutoDelete_Threshold);
    key("TQ_LastErrors_Active", settings.TQ_LastErrors_Active);
    key("TQ_LastErrors_Limit", settings.TQ_LastErrors_Limit);
}

/// Leaves a field as it is when its key is missing.
struct KeyReader {
    const IniFile& ini;

    void operator()(const char* key, bool& field) const { field = ini.readBool(section, key, field); }
    void operator()(const char* key, int& field) const { field = ini.readInteger(section, key, field); }
    void operator()(const char* key, QString& field) const {
        // No setting holds a text longer than the longest path, and every object reads the file.
        const QString text = ini.readString(section, key, field);
        if (text.size() < PATH_MAX)
            field = text;
    }

    void operator()(const char* key, TVexoLanguage& field) const {
        if (enumerator(key, field) == TVexoLanguage::Romanian)
            field = TVexoLanguage::Romanian;
    }

    void operator()(const char* key, TTransportProtocol& field) const {
        if (enumerator(key, field) == TTransportProtocol::ctc_TCPIP)
            field = TTransportProtocol::ctc_TCPIP;
    }

    void operator()(const char* key, TDeviceModel& field) const {
        const TDeviceModel model = enumerator(key, field);
        field = modelByNumber(static_cast<int>(model)) ? model : TDeviceModel::mc_Unknown;
    }

    template <typename Enum>
    Enum enumerator(const char* key, Enum fallback) const {
        return static_cast<Enum>(ini.readInteger(section, key, static_cast<int>(fallback)));
    }
};

struct KeyWriter {
    IniFile& ini;

    void operator()(const char* key, const QString& field) const { ini.writeString(section, key, field); }

    void operator()(const char* key, TDeviceModel field) const {
        (*this)(key, static_cast<int>(field == TDeviceModel::mc_Unknown ? TDeviceModel::mc_NS_22 : field));
    }

    template <typename Number>
    void operator()(const char* key, Number field) const {
        ini.writeInteger(section, key, static_cast<int>(field));
    }
};

} // namespace

TComServer_GlobalSettings defaultSettings() {
    return {.download_Path = withTrailingSeparator(documentsFolder()),
            .Tracking_Mode = {.Path = defaultTrackingFolder()}};
}

bool loadSettings(const QString& path, TComServer_GlobalSettings& settings) {
    const SharedFileUpdate update;
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        return false;
    settings = defaultSettings();
    // A file that names no tracking folder means "Log" in the current folder.
    settings.Tracking_Mode.Path = "Log";
    const IniFile ini = IniFile::parse(*bytes);
    forEachKey(settings, KeyReader{ini});
    return true;
}

bool saveSettings(const QString& path, const TComServer_GlobalSettings& settings) {
    const SharedFileUpdate update;
    IniFile ini = IniFile::load(path);
    forEachKey(settings, KeyWriter{ini});
    const WriteResult written = ini.save(path);
    if (!written)
        qWarning().noquote() << "The settings are not saved:" << written.error;
    return static_cast<bool>(written);
}

} // namespace vexo
