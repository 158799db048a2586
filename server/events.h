// The events of one automation object. Each is fired only while its switch is on and its moment has come,
// and returns when the sinks have handled it; other members of the object may run meanwhile.
#pragma once

#include "server/settings_index.h"

#include <QString>

namespace vexo {

namespace automation {
class Host;
}
class Tdm;
class TrackingLog;
struct FrameReport;
struct ObjectState;
struct TEventsMode;

class Events {
public:
    /// Takes over the handlers of the data module's device engine and script interpreter.
    Events(automation::Host& host, Tdm& dm, const ObjectState& state, TrackingLog& log);
    Q_DISABLE_COPY_MOVE(Events)

    /// The last error is the same afterwards, whatever members a sink has called.
    void fire_OnError(int code, const QString& message);
    /// Does nothing before the object's first connection; logs only while connected.
    void fire_OnError_AndLog(int code, const QString& message);
    /// Ends an operation: stores its code, fires and logs a failure with its message, and returns the code.
    int reportResult(int code);

    void afterOpenConnection();
    void afterCloseConnection();

    void settingChanged(SettingsIndex index);
    /// These two end a setter that saves, and return its code: success fires OnAfterChangeSettings, a failure
    /// OnError with a text that names the field or the method.
    int reportSavedField(int code, SettingsIndex index, const QString& field);
    int reportSavedByMethod(int code, SettingsIndex index, const QString& method);

    void journalText(const QString& line);

private:
    friend class Progress;

    const TEventsMode& switches() const;
    int reportSaved(int code, SettingsIndex index, const QString& subject);
    bool framesAreWanted() const;
    void handle_DeviceWait(quint8 waitMessage);
    void handle_DeviceStatusChange();
    void handle_DeviceSendCommand(const FrameReport& frame);
    void handle_DeviceReceiveAnswer(const FrameReport& frame);
    void handle_BeforeScriptExecute();
    void handle_ScriptRowExecute(int row, int code, const QString& input, const QString& output);
    void handle_AfterScriptExecute();

    automation::Host& host_;
    Tdm& dm_;
    const ObjectState& state_;
    TrackingLog& log_;
};

} // namespace vexo
