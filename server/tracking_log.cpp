#include "server/tracking_log.h"

#include "device/description.h"
#include "device/link/sniffer.h"
#include "device/secret_fields.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/shared_files.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

constexpr char frameStart = 0x01;
constexpr char checksumStart = 0x05;
constexpr qsizetype checksumLength = 4;

/// One character for each byte, so that masking keeps the frame's length.
QString bytesOf(const QString& hex) {
    return QString::fromLatin1(QByteArray::fromHex(hex.toLatin1()));
}

QString hexOf(const QString& bytes) {
    return bytes.isEmpty() ? QString() : QString::fromLatin1(bytes.toLatin1().toHex(' ').toUpper()) + ' ';
}

/// The checksum is the sum of the frame's bytes, and so gives away that of a password.
QString withoutChecksum(const QString& hexFooter) {
    QString footer = bytesOf(hexFooter);
    const qsizetype start = footer.indexOf(QLatin1Char(checksumStart)) + 1;
    std::fill_n(footer.begin() + start, std::min(checksumLength, footer.size() - start),
                QLatin1Char(secretMask));
    return hexOf(footer);
}

/// For a frame that was taken apart at the right places, with what is to be shown of its data.
QString hexWithData(const FrameReport& frame, const QString& shownData) {
    const QString hexData = hexOf(shownData);
    const bool masked = hexData != frame.hexPacketData;
    return frame.hexPacketHeader + hexData +
           (masked ? withoutChecksum(frame.hexPacketFooter) : frame.hexPacketFooter);
}

/// Only an answer that passed every check has a text.
bool isWhole(const FrameReport& answer) {
    return !answer.textValue.isEmpty();
}

/// Masks the bytes whose meaning is unknown: those before the start byte, and all of a broken answer.
QString withoutStrayBytes(const QString& hex, bool whole) {
    QString bytes = bytesOf(hex);
    std::fill_n(bytes.begin(), whole ? bytes.indexOf(QLatin1Char(frameStart)) : bytes.size(),
                QLatin1Char(secretMask));
    return hexOf(bytes);
}

QString frameEntry(const char* direction, const FrameReport& frame, const QString& hex) {
    return QString("[%1];[%2];[%3];[Command = %4]\t%5")
        .arg(direction, frame.dateTimeValue, frame.repeatIndex, frame.command, hex);
}

} // namespace

TrackingLog::TrackingLog(const TComServer_GlobalSettings& settings, const TDeviceDependent& description)
    : settings_(settings), description_(description) {}

QString TrackingLog::path() const {
    return withTrailingSeparator(settings_.Tracking_Mode.Path) + settings_.Tracking_Mode.FileName;
}

void TrackingLog::append_TrackingLog(const QString& entry) {
    const TTrackingMode& mode = settings_.Tracking_Mode;
    if (!mode.Engaged || !QFileInfo(mode.Path).isDir())
        return;
    const SharedFileUpdate update;
    removeLeftoversOnce(path());
    // A log that is there but can't be read is kept as it is.
    const std::optional<QByteArray> old = QFileInfo::exists(path()) ? readFile(path()) : QByteArray();
    if (!old) {
        if (!failing_)
            qWarning().noquote()
                << QString("The tracking log is not written: \"%1\" is not a regular file that can be read.")
                       .arg(path());
        failing_ = true;
        return;
    }
    QStringList lines = splitLines(decodeText(*old, description_.CodePage));
    lines << entry;
    if (lines.size() > mode.RowLimit)
        lines = lines.last(std::max(mode.RowLimit, 1) - 1);
    const WriteResult written =
        replaceFile(path(), encodeText(joinLines(lines), description_.CodePage), FileAccess::OwnerOnly);
    if (!written && !failing_)
        qWarning().noquote() << "The tracking log is not written:" << written.error;
    failing_ = !written;
}

void TrackingLog::appendRequest(const FrameReport& frame) {
    harmlessExchange_.reset();
    if (!settings_.Tracking_Mode.Engaged)
        return;
    const int command = frame.command.toInt();
    const QString data = bytesOf(frame.hexPacketData);
    if (involvesSecret(command, data))
        secretOnLine_ = true;
    else
        harmlessExchange_ = frame.ID;
    append_TrackingLog(frameEntry("Request", frame, hexWithData(frame, maskRequest(command, data))));
}

void TrackingLog::appendAnswer(const FrameReport& frame) {
    // Used up here: an event handler may have put an exchange of its own between a request and its answer.
    const bool harmless = std::exchange(harmlessExchange_, std::nullopt) == frame.ID;
    if (!settings_.Tracking_Mode.Engaged)
        return;
    const QString data = bytesOf(frame.hexPacketData);
    const QString hex = hexWithData(frame, harmless ? data : maskAnswer(frame.command.toInt(), data));
    append_TrackingLog(
        frameEntry("Answer ", frame, secretOnLine_ ? withoutStrayBytes(hex, isWhole(frame)) : hex));
    if (harmless && isWhole(frame))
        secretOnLine_ = false;
}

void TrackingLog::appendError(int code, const QString& message) {
    if (!settings_.Tracking_Mode.Engaged)
        return;
    append_TrackingLog(QString("[Error Code = %1]\t").arg(code) + message);
    if (const QString bits = errorBitLines(); !bits.isEmpty()) {
        const bool romanian = settings_.Errors_Language == TVexoLanguage::Romanian;
        append_TrackingLog(joinLines({"[Status bytes]:", romanian ? "Romanian:" : "English:"}) + bits);
    }
}

QString TrackingLog::errorBitLines() const {
    const TLowLevel& table = description_.LowLevel;
    QStringList lines;
    for (int byte = 0; byte < 8; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            if (table.get_sBytesState(byte, bit) &&
                table.get_sBytesCheckingFor(byte, bit, TErrorChecking::ccEndUser))
                lines << table.get_sBytesDescription(byte, bit, settings_.statusTextSlot()) +
                             QString("[%1,%2]: True").arg(byte).arg(bit);
        }
    }
    return joinLines(lines);
}

} // namespace vexo
