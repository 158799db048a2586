#include "server/cfd_vexo.h"
#include "server/driver.h"

namespace vexo {
namespace {

int finishChange(Driver& driver, bool save, SettingsIndex index, const QString& method) {
    return driver.events.reportSavedByMethod(save ? driver.dm.save_Settings() : err::none, index, method);
}

} // namespace

#define VEXO_EVENT_SWITCH(name)                                                                              \
    bool TCFD_VEXO::name() {                                                                                 \
        return driver().dm.settings.EventsMode.name;                                                         \
    }

VEXO_EVENT_SWITCH(active_OnBeforeScriptExecute)
VEXO_EVENT_SWITCH(active_OnScriptRowExecute)
VEXO_EVENT_SWITCH(active_OnAfterScriptExecute)
VEXO_EVENT_SWITCH(active_OnFirstProgress_Init)
VEXO_EVENT_SWITCH(active_OnFirstProgress_Loop)
VEXO_EVENT_SWITCH(active_OnFirstProgress_Complete)
VEXO_EVENT_SWITCH(active_OnSecondProgress_Init)
VEXO_EVENT_SWITCH(active_OnSecondProgress_Loop)
VEXO_EVENT_SWITCH(active_OnSecondProgress_Complete)
VEXO_EVENT_SWITCH(active_OnSendCommand)
VEXO_EVENT_SWITCH(active_OnWait)
VEXO_EVENT_SWITCH(active_OnReceiveAnswer)
VEXO_EVENT_SWITCH(active_OnStatusChange)
VEXO_EVENT_SWITCH(active_OnError)
VEXO_EVENT_SWITCH(active_OnAfterOpenConnection)
VEXO_EVENT_SWITCH(active_OnAfterCloseConnection)
VEXO_EVENT_SWITCH(active_OnAfterSettingsChange)

#undef VEXO_EVENT_SWITCH

int TCFD_VEXO::set_ScriptEvents(bool active_OnBeforeScriptExecute, bool active_OnScriptRowExecute,
                                bool active_OnAfterScriptExecute, bool save_ToSettings) {
    TEventsMode& switches = driver().dm.settings.EventsMode;
    switches.active_OnBeforeScriptExecute = active_OnBeforeScriptExecute;
    switches.active_OnScriptRowExecute = active_OnScriptRowExecute;
    switches.active_OnAfterScriptExecute = active_OnAfterScriptExecute;
    return finishChange(driver(), save_ToSettings, SettingsIndex::ScriptEvents, "set_ScriptEvents");
}

int TCFD_VEXO::set_FirstProgressEvents(bool active_OnFirstProgress_Init, bool active_OnFirstProgress_Loop,
                                       bool active_OnFirstProgress_Complete, bool save_ToSettings) {
    TEventsMode& switches = driver().dm.settings.EventsMode;
    switches.active_OnFirstProgress_Init = active_OnFirstProgress_Init;
    switches.active_OnFirstProgress_Loop = active_OnFirstProgress_Loop;
    switches.active_OnFirstProgress_Complete = active_OnFirstProgress_Complete;
    return finishChange(driver(), save_ToSettings, SettingsIndex::FirstProgressEvents,
                        "set_FirstProgressEvents");
}

int TCFD_VEXO::set_SecondProgressEvents(bool active_OnSecondProgress_Init, bool active_OnSecondProgress_Loop,
                                        bool active_OnSecondProgress_Complete, bool save_ToSettings) {
    TEventsMode& switches = driver().dm.settings.EventsMode;
    switches.active_OnSecondProgress_Init = active_OnSecondProgress_Init;
    switches.active_OnSecondProgress_Loop = active_OnSecondProgress_Loop;
    switches.active_OnSecondProgress_Complete = active_OnSecondProgress_Complete;
    return finishChange(driver(), save_ToSettings, SettingsIndex::SecondProgressEvents,
                        "set_SecondProgressEvents");
}

int TCFD_VEXO::set_CommunicationEvents(bool active_OnSendCommand, bool active_OnWait,
                                       bool active_OnReceiveAnswer, bool active_OnStatusChange,
                                       bool active_OnError, bool save_ToSettings) {
    TEventsMode& switches = driver().dm.settings.EventsMode;
    switches.active_OnSendCommand = active_OnSendCommand;
    switches.active_OnWait = active_OnWait;
    switches.active_OnReceiveAnswer = active_OnReceiveAnswer;
    switches.active_OnStatusChange = active_OnStatusChange;
    switches.active_OnError = active_OnError;
    return finishChange(driver(), save_ToSettings, SettingsIndex::CommunicationEvents,
                        "set_CommunicationEvents");
}

int TCFD_VEXO::set_BehaviorOnOpenClose(bool register_ActiveObjectOnStart,
                                       bool save_Settings_AfterOpenConnection,
                                       bool active_EventOnAfterOpenConnection,
                                       bool active_EventOnAfterCloseConnection,
                                       bool active_EventOnAfterSettingsChange) {
    TComServer_GlobalSettings& settings = driver().dm.settings;
    settings.RegisterActiveObject_OnStart = register_ActiveObjectOnStart;
    settings.SaveSettings_AfterOpenConnection = save_Settings_AfterOpenConnection;
    settings.EventsMode.active_OnAfterOpenConnection = active_EventOnAfterOpenConnection;
    settings.EventsMode.active_OnAfterCloseConnection = active_EventOnAfterCloseConnection;
    settings.EventsMode.active_OnAfterSettingsChange = active_EventOnAfterSettingsChange;
    return finishChange(driver(), true, SettingsIndex::BehaviorOnOpenClose, "set_OpenCloseEvents");
}

bool TCFD_VEXO::register_ActiveObject_OnStart() {
    return driver().dm.settings.RegisterActiveObject_OnStart;
}

bool TCFD_VEXO::save_SettingsAfterOpenConnection() {
    return driver().dm.settings.SaveSettings_AfterOpenConnection;
}

bool TCFD_VEXO::checkDeviceStatusOnCheckConnection() {
    return driver().dm.settings.CheckDeviceStatusOnCheckConnection;
}

void TCFD_VEXO::put_checkDeviceStatusOnCheckConnection(bool Value) {
    driver().dm.settings.CheckDeviceStatusOnCheckConnection = Value;
}

} // namespace vexo
