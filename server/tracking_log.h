// The tracking log: a text file of the latest frames, errors and scripts, for finding out afterwards what
// went on between engine and device. Passwords in frames never reach it.
#pragma once

#include "server/settings.h"

#include <optional>

namespace vexo {

class TDeviceDependent;
struct FrameReport;

/// Writes nothing unless tracking is engaged and its folder exists. An entry that can't be written is
/// reported on standard error, and to nobody else: it must not fail what it describes. Of a spell of such
/// entries only the first is reported.
class TrackingLog {
public:
    TrackingLog(const TComServer_GlobalSettings& settings, const TDeviceDependent& description);

    QString path() const;

    /// Adds an entry, which may hold line breaks. Past the row limit the oldest lines go, so that one
    /// fewer than the limit remain.
    void append_TrackingLog(const QString& entry);

    void appendRequest(const FrameReport& frame);
    void appendAnswer(const FrameReport& frame);
    /// Also lists the status bits that are set and count as errors, if there are any.
    void appendError(int code, const QString& message);

private:
    QString errorBitLines() const;

    const TComServer_GlobalSettings& settings_;
    const TDeviceDependent& description_;
    /// The last exchange whose request was seen to involve no secret. The answer of any other is masked
    /// as far as its command can hold one.
    std::optional<qint64> harmlessExchange_;
    /// From a request that involves a secret until a harmless one has got its answer. So long, noise and
    /// broken answers may be pieces of a late, damaged or echoed frame that holds the secret.
    bool secretOnLine_ = false;
    /// Since the last entry that could not be written.
    bool failing_ = false;
};

} // namespace vexo
