// A connector's record of its current exchange, and an optional log file of all of them. It keeps the bytes
// and makes texts of them only for whoever asks.
#pragma once

#include "device/frame.h"

#include <QString>

#include <array>

namespace vexo {

enum class TSnifferFileFormats : quint8 { snif_TXT, snif_CSV, snif_INI };

/// One frame written or read, as the frame events report it. Hex texts are "01 30 3A ".
struct FrameReport {
    bool success = false;
    /// The packet number, the same for all frames of one exchange.
    qint64 ID = 0;
    QString repeatIndex;
    QString hexPacketHeader;
    QString hexPacketData;
    QString hexPacketFooter;
    QString textValue;
    QString dateTimeValue;
    /// The command number's low byte.
    QString command;
};

/// What went one way in the current exchange.
struct Traffic {
    bool isAnswer = false;
    /// Counted from 1; 0 until something is recorded.
    int attempt = 0;
    quint8 command = 0;
    qint64 msecsSinceEpoch = 0;
    Frame frame;
    QString text;
    /// Every byte written in the exchange, or read in the attempt.
    QByteArray wireBytes;

    FrameReport report(qint64 packetNumber, bool success) const;
};

/// How one value appears at the head of a log row.
struct HeaderElement {
    bool addToHeader = false;
    bool addDescriptionToHeader = false;
    QString headerDescription;
    /// 0x00BBGGRR. Colours are only kept in the settings file, for viewers of the log.
    int cColor = 0;
};

struct SnifferColors {
    int unicID = 0x808080;
    int cRepeatIndex = 0x808080;
    int cCommand = 0x800000;
    int cDateTime = 0x808080;
    int cType = 0x000000;
    int cHEX = 0x000000;
    int cText = 0x000000;
    int header = 0x808080;
    int data = 0x000000;
    int footer = 0x808080;
    int errorColor = 0x0000FF;
    int reqwestColor = 0x800000;
    int answerColor = 0x008000;
};

class TSniffer {
public:
    struct PacketCounter : HeaderElement {
        qint64 Value = 0;
    };
    struct DirectionWords : HeaderElement {
        QString toDeviceValue;
        QString fromDeviceValue;
    };
    struct Elements {
        HeaderElement cRepeatIndex;
        HeaderElement cCommand;
        HeaderElement cDateTime;
        DirectionWords cType;
        HeaderElement cHEX;
        HeaderElement cText;
    };
    struct PacketColors {
        int header = 0;
        int data = 0;
        int footer = 0;
        int errorColor = 0;
        int reqwestColor = 0;
        int answerColor = 0;
    };
    /// A row or a row's header, in its two forms.
    struct Texts {
        QString hex;
        QString text;
    };

    /// While false, no frame events fire and only the request frame is recorded.
    bool Active = false;
    bool calc_Header_ToDevice = false;
    bool calc_Header_FromDevice = false;
    bool calc_FullRows = false;
    PacketCounter snifferUIDRec;
    Elements values;
    PacketColors hexPacket;
    SnifferColors myColors;
    TSnifferFileFormats fileFormat = TSnifferFileFormats::snif_TXT;
    QString settingsFileName;

    bool saveToFile_isOn() const { return saveToFile_; }
    /// Stays on only when the log folder exists, and then switches the three `calc_` settings on.
    void setSaveToFile_isOn(bool on);

    const QString& logFolder() const { return logFolder_; }
    /// Creates the folder; a blank or impossible one gives the temporary folder.
    void setLogFolder(const QString& folder);

    const QString& logFileName() const { return logFileName_; }
    /// Sees to a name with ".txt".
    void setLogFileName(const QString& name);

    const QString& settingsFolder() const { return settingsFolder_; }
    void setSettingsFolder(const QString& folder);

    Traffic& traffic(TDataDirection direction) { return traffic_[static_cast<int>(direction)]; }
    const Traffic& traffic(TDataDirection direction) const { return traffic_[static_cast<int>(direction)]; }

    /// Forgets the last exchange and, when active, counts the new one.
    void beginExchange();

    Texts calculate_Headers(TDataDirection dataDirection) const;
    Texts calculate_FullRows(TDataDirection dataDirection) const;
    QString toDevice_HumanHexHeader() const { return calculate_Headers(TDataDirection::toDevice).hex; }
    QString toDevice_HumanTextHeader() const { return calculate_Headers(TDataDirection::toDevice).text; }
    QString fromDevice_HumanHexHeader() const { return calculate_Headers(TDataDirection::fromDevice).hex; }
    QString fromDevice_HumanTextHeader() const { return calculate_Headers(TDataDirection::fromDevice).text; }

    /// These write only with `saveToFile_isOn`. A log that can't be written disturbs no exchange.
    void logRows(TDataDirection direction) const;
    void logThis(const QString& targetText, bool withDateTime) const;

    /// Everything off and empty, and every header element switched on with its standard description.
    void initSniffer();
    void setColorsFromMyColors();

    /// The header settings as an INI file; false for any other `fileFormat`.
    bool loadFromFile();
    bool saveToFile() const;

    /// Takes `Active` alone.
    void Assign(const TSniffer& source) { Active = source.Active; }

private:
    bool saveToFile_ = false;
    QString logFolder_;
    QString logFileName_;
    QString settingsFolder_;
    std::array<Traffic, 2> traffic_;
};

} // namespace vexo
