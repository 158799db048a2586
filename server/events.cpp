#include "server/events.h"

#include "platform/automation/host.h"
#include "platform/text.h"
#include "server/data_module.h"
#include "server/object_state.h"
#include "server/tracking_log.h"

namespace vexo {
namespace {

QString rowText(const QString& text) {
    const QString trimmed = trimBlanks(text);
    return trimmed.isEmpty() ? " " : trimmed;
}

} // namespace

Events::Events(automation::Host& host, Tdm& dm, const ObjectState& state, TrackingLog& log)
    : host_(host), dm_(dm), state_(state), log_(log) {
    TFiscalDevice& device = dm.FiscalDevice1;
    device.frameEventsWanted = [this] { return framesAreWanted(); };
    device.OnSendCommand = [this](const FrameReport& frame) { handle_DeviceSendCommand(frame); };
    device.OnReceiveAnswer = [this](const FrameReport& frame) { handle_DeviceReceiveAnswer(frame); };
    device.OnWait = [this](quint8 waitMessage) { handle_DeviceWait(waitMessage); };
    device.OnStatusChange = [this] { handle_DeviceStatusChange(); };

    TScriptEngine& scripts = dm.ScriptEngine1;
    scripts.OnBeforeScryptExecute = [this](auto&&...) { handle_BeforeScriptExecute(); };
    scripts.OnScriptRowExecute = [this](const auto&... row) { handle_ScriptRowExecute(row...); };
    scripts.OnAfterScryptExecute = [this](auto&&...) { handle_AfterScriptExecute(); };
}

const TEventsMode& Events::switches() const {
    return dm_.settings.EventsMode;
}

void Events::fire_OnError(int code, const QString& message) {
    if (!switches().active_OnError)
        return;
    const int stored = dm_.err_Code();
    host_.OnError(code, trimBlanks(message));
    if (dm_.err_Code() != stored)
        dm_.storeCode(stored);
}

void Events::fire_OnError_AndLog(int code, const QString& message) {
    if (!state_.logIsPossible)
        return;
    fire_OnError(code, message);
    if (dm_.settings.Connected.toDevice)
        log_.appendError(code, message);
}

int Events::reportResult(int code) {
    dm_.storeCode(code);
    if (code != err::none)
        fire_OnError_AndLog(code, dm_.ErrContainer1.LastErrorMessage());
    return code;
}

void Events::afterOpenConnection() {
    if (switches().active_OnAfterOpenConnection)
        host_.OnAfterOpenConnection();
}

void Events::afterCloseConnection() {
    if (switches().active_OnAfterCloseConnection)
        host_.OnAfterCloseConnection();
}

void Events::settingChanged(SettingsIndex index) {
    if (switches().active_OnAfterSettingsChange)
        host_.OnAfterChangeSettings(static_cast<int>(index));
}

int Events::reportSavedField(int code, SettingsIndex index, const QString& field) {
    return reportSaved(code, index, "field \"" + field + '"');
}

int Events::reportSavedByMethod(int code, SettingsIndex index, const QString& method) {
    return reportSaved(code, index, "fields for method \"" + method + '"');
}

int Events::reportSaved(int code, SettingsIndex index, const QString& subject) {
    if (code == err::none)
        settingChanged(index);
    else
        fire_OnError(code, "The program can't save to file the value of " + subject +
                               ".\r\nLast error code: " + dm_.ErrContainer1.LastErrorMessage());
    return code;
}

void Events::handle_BeforeScriptExecute() {
    if (switches().active_OnBeforeScriptExecute)
        host_.OnBeforeScriptExecute();
}

void Events::handle_ScriptRowExecute(int row, int code, const QString& input, const QString& output) {
    if (dm_.settings.Connected.toDevice && state_.logIsPossible && switches().active_OnScriptRowExecute)
        host_.OnScriptRowExecute(row, code, rowText(input), rowText(output));
}

void Events::handle_AfterScriptExecute() {
    if (switches().active_OnAfterScriptExecute)
        host_.OnAfterScriptExecute();
}

void Events::journalText(const QString& line) {
    host_.OnJETextData(line);
}

bool Events::framesAreWanted() const {
    const bool fired =
        host_.hasSinks() && (switches().active_OnSendCommand || switches().active_OnReceiveAnswer);
    return state_.logIsPossible && (fired || dm_.settings.Tracking_Mode.Engaged);
}

void Events::handle_DeviceWait(quint8 waitMessage) {
    if (dm_.settings.Connected.toDevice && switches().active_OnWait)
        host_.OnWait(waitMessage);
}

void Events::handle_DeviceStatusChange() {
    if (switches().active_OnStatusChange)
        host_.OnStatusChange();
}

void Events::handle_DeviceSendCommand(const FrameReport& frame) {
    if (switches().active_OnSendCommand)
        host_.OnSendCommand(frame.command, frame.dateTimeValue, frame.repeatIndex, frame.hexPacketHeader,
                            frame.hexPacketData, frame.hexPacketFooter, frame.textValue);
    log_.appendRequest(frame);
}

void Events::handle_DeviceReceiveAnswer(const FrameReport& frame) {
    if (switches().active_OnReceiveAnswer)
        host_.OnReceiveAnswer(frame.command, frame.dateTimeValue, frame.repeatIndex, frame.hexPacketHeader,
                              frame.hexPacketData, frame.hexPacketFooter, frame.textValue);
    log_.appendAnswer(frame);
}

} // namespace vexo
