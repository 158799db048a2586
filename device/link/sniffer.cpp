#include "device/link/sniffer.h"

#include "device/secret_fields.h"
#include "device/usable_folder.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/formats.h"

#include <QFileInfo>

#include <algorithm>

namespace vexo {
namespace {

QString hexText(QByteArrayView bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    QString text(3 * bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const quint8 byte : bytes) {
        *out++ = digits[byte >> 4];
        *out++ = digits[byte & 0xF];
        *out++ = ' ';
    }
    return text;
}

QString headerHexText(QByteArrayView header) {
    const auto isFlowControl = [](quint8 byte) { return byte == waitByte || byte == repeatByte; };
    if (std::none_of(header.begin(), header.end(), isFlowControl))
        return hexText(header);
    return hexText(header.toByteArray().removeIf(isFlowControl));
}

/// "14.10.2024 12:20:11:123". Working out the local time costs more than the rest of an exchange, so the
/// text up to the seconds is kept for as long as it holds.
QString timestampText(qint64 msecsSinceEpoch) {
    struct Second {
        qint64 sinceEpoch = -1;
        QString dateFormat;
        QChar dateSeparator;
        QChar timeSeparator;

        bool operator==(const Second&) const = default;
    };
    thread_local Second known;
    thread_local QString knownText;

    const FormatSettings& formats = formatSettings();
    const Second second{.sinceEpoch = msecsSinceEpoch / 1000,
                        .dateFormat = formats.ShortDateFormat,
                        .dateSeparator = formats.DateSeparator,
                        .timeSeparator = formats.TimeSeparator};
    if (second != known) {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(second.sinceEpoch);
        knownText = formatDateTime(moment, second.dateFormat) + formatDateTime(moment, u" hh:nn:ss:");
        known = second;
    }
    return knownText + QString::number(msecsSinceEpoch % 1000).rightJustified(3, '0');
}

QString elementText(const HeaderElement& element, const QString& value = {}) {
    if (!element.addToHeader)
        return {};
    return '[' + (element.addDescriptionToHeader ? element.headerDescription : QString()) + value + ']';
}

} // namespace

FrameReport Traffic::report(qint64 packetNumber, bool success) const {
    FrameReport report{.success = success,
                       .ID = packetNumber,
                       .hexPacketHeader = isAnswer ? headerHexText(frame.header()) : hexText(frame.header()),
                       .hexPacketData = hexText(frame.data()),
                       .hexPacketFooter = hexText(frame.footer()),
                       .textValue = text};
    if (attempt > 0) {
        report.repeatIndex = QString::number(attempt);
        report.dateTimeValue = timestampText(msecsSinceEpoch);
        report.command = QString::number(command);
    }
    return report;
}

void TSniffer::setSaveToFile_isOn(bool on) {
    if (on && logFolder_.trimmed().isEmpty())
        logFolder_ = usableFolder({});
    saveToFile_ = on && QFileInfo(logFolder_).isDir();
    if (saveToFile_)
        calc_Header_ToDevice = calc_Header_FromDevice = calc_FullRows = true;
}

void TSniffer::setLogFolder(const QString& folder) {
    logFolder_ = usableFolder(folder);
}

void TSniffer::setSettingsFolder(const QString& folder) {
    settingsFolder_ = usableFolder(folder);
}

void TSniffer::setLogFileName(const QString& name) {
    logFileName_ = name.trimmed();
    if (logFileName_.isEmpty())
        logFileName_ = "connector_log.txt";
    else if (!logFileName_.contains(".txt"))
        logFileName_ += ".txt";
}

void TSniffer::beginExchange() {
    if (Active)
        ++snifferUIDRec.Value;
    traffic_ = {};
}

TSniffer::Texts TSniffer::calculate_Headers(TDataDirection dataDirection) const {
    const bool request = dataDirection == TDataDirection::toDevice;
    if (!(request ? calc_Header_ToDevice : calc_Header_FromDevice))
        return {};
    const FrameReport frame = traffic(dataDirection).report(snifferUIDRec.Value, true);
    const QString shared =
        elementText(snifferUIDRec, QString::number(frame.ID)) +
        elementText(values.cRepeatIndex, frame.repeatIndex) + elementText(values.cCommand, frame.command) +
        elementText(values.cDateTime, frame.dateTimeValue) +
        elementText(values.cType, request ? values.cType.toDeviceValue : values.cType.fromDeviceValue);
    return {.hex = shared + elementText(values.cHEX), .text = shared + elementText(values.cText)};
}

TSniffer::Texts TSniffer::calculate_FullRows(TDataDirection dataDirection) const {
    if (!calc_FullRows)
        return {};
    const Texts headers = calculate_Headers(dataDirection);
    const Traffic& recorded = traffic(dataDirection);
    return {.hex = headers.hex + hexText(recorded.wireBytes), .text = headers.text + recorded.text};
}

void TSniffer::logRows(TDataDirection direction) const {
    if (!saveToFile_ || !calc_FullRows)
        return;
    Texts rows = calculate_FullRows(direction);
    const Traffic& request = traffic(TDataDirection::toDevice);
    if (involvesSecret(request.command, request.text)) {
        // The hex row ends with the frame's header: even the checksum says something about a password.
        const Traffic& recorded = traffic(direction);
        const Texts headers = calculate_Headers(direction);
        rows = {.hex = headers.hex + hexText(recorded.frame.header()),
                .text = headers.text + (recorded.isAnswer
                                            ? maskAnswer(request.command, request.text, recorded.text)
                                            : maskRequest(request.command, request.text))};
    }
    logThis(rows.text, false);
    logThis(rows.hex, false);
}

void TSniffer::logThis(const QString& targetText, bool withDateTime) const {
    if (!saveToFile_)
        return;
    const QString line =
        withDateTime ? formatDateTime(QDateTime::currentDateTime()) + ':' + targetText : targetText;
    const WriteResult written =
        appendToFile(logFolder_ + logFileName_, encodeText(joinLines({line})), FileAccess::OwnerOnly);
    if (!written)
        qWarning("%s", qUtf8Printable(written.error));
}

} // namespace vexo
