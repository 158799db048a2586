// How OnAfterChangeSettings tells a client which setting was changed.
#pragma once

namespace vexo {

enum class SettingsIndex {
    TrackingFileName = 0,
    TrackingMode = 1,
    DownloadPath = 2,
    TrackingPath = 3,
    TrackingRowLimit = 4,
    TransportType = 5,
    Language = 6,
    ReadTimeOut = 7,
    ExitByReadTimeOut = 8,
    Rs232 = 9,
    Rs232Timeouts = 10,
    TcpIp = 11,
    DateRangeEnd = 12,
    DateRangeStart = 13,
    OnOpenSetDcb = 14,
    OnOpenDtrToFalse = 15,
    OnOpenRtsToFalse = 16,
    ZRangeEnd = 17,
    ZRangeStart = 18,
    ScriptEvents = 19,
    FirstProgressEvents = 20,
    SecondProgressEvents = 21,
    CommunicationEvents = 22,
    DocumentNumberStart = 23,
    DocumentNumberEnd = 24,
    DocumentType = 25,
    BehaviorOnOpenClose = 26,
};

} // namespace vexo
