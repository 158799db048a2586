// The frame format of a model and its table of status bits: which it uses, what they mean, which count as
// errors, and how they stood in the last answer.
#pragma once

#include "common/error_catalogue.h"
#include "device/frame.h"

#include <QString>

#include <array>

namespace vexo {

enum class TStatusFileFormats : quint8 { sft_INI, sft_XML, sft_JSN };

struct TStatusBit {
    /// The text of language slot 1.
    QString TextDescription;
    bool InUse = false;
    bool CurrentState = false;
    bool Error_ForProduction = false;
    bool Error_ForDevelopmentAndTest = false;
    bool Error_ForService = false;
    bool Error_ForEndUser = false;
};

struct TStatusByte {
    std::array<TStatusBit, 8> Bits;
    bool InUse = false;
    quint8 Value = 0;
};

/// The table as its readers see it; `TLowLevel` writes it.
class TStatusBytes {
public:
    TErrorLanguages Language = TErrorLanguages::English;

    /// 6 or 8, after the frame format.
    int ByteCountInUse() const { return layoutOf(format_).statusByteCount; }

    /// A snapshot of one status byte.
    TStatusByte Byte(int byteIndex) const;

private:
    friend class TLowLevel;

    /// One mask per status byte.
    using BitSet = StatusValues;
    using Descriptions = std::array<QString, 3>;

    TPacketFormat format_ = TPacketFormat::protocol_Type1;
    BitSet states_{};
    BitSet inUse_{};
    std::array<BitSet, 4> errorsByLevel_{};
    std::array<std::array<Descriptions, 8>, 8> descriptions_;
};

/// Byte and bit indexes run from 0 to 7. With any other a getter gives false or an empty text, and a setter
/// changes nothing and returns false. Language slot 0 is English, 1 Romanian, 2 spare; any other means 0.
class TLowLevel {
public:
    TLowLevel();

    TStatusBytes statusBytes;
    TErrorChecking errorCheckType = TErrorChecking::ccEndUser;
    TStatusFileFormats fileFormat = TStatusFileFormats::sft_INI;

    TPacketFormat ProtocolType() const { return statusBytes.format_; }
    void setProtocolType(TPacketFormat format) { statusBytes.format_ = format; }
    bool set_sBytesStatusPacketFormat(TPacketFormat targetPacketFormat);
    TTargetSize commandSize() const;
    TTargetSize dataLengthSize() const { return commandSize(); }

    bool get_sBytesState(int byteIndex, int bitIndex) const;
    bool get_sBytesBitInUse(int byteIndex, int bitIndex) const;
    bool get_sBytesCheckingFor(int byteIndex, int bitIndex, TErrorChecking level) const;
    QString get_sBytesDescription(int byteIndex, int bitIndex, int languageIndex = 1) const;

    bool set_sBytesState(int byteIndex, int bitIndex, bool toValue);
    bool set_sBytesBitInUse(int byteIndex, int bitIndex, bool toValue);
    bool set_sBytesChecking(int byteIndex, int bitIndex, TErrorChecking level, bool toValue);
    bool set_sBytesCheckingForAll(int byteIndex, int bitIndex, bool toValue);
    bool set_sBytesDescription(int byteIndex, int bitIndex, int languageIndex, const QString& toValue);
    /// Sets all three language slots.
    bool set_sBytesDescription(int byteIndex, int bitIndex, const QString& toValue);

    /// Every bit in use, clear, no error at any level, and described by its position.
    void init_Statuses();

    /// The states of all bits at once.
    const StatusValues& states() const { return statusBytes.states_; }
    void setStates(const StatusValues& values) { statusBytes.states_ = values; }

    /// Whether a bit is set that counts as an error at `errorCheckType`.
    bool check_DeviceForStatusErrors() const;

    const QString& descriptionsFolder() const { return descriptionsFolder_; }
    /// A blank text changes nothing; a folder that can't be created gives the temporary folder.
    void setDescriptionsFolder(const QString& folder);
    void clearDescriptionsFolder() { descriptionsFolder_.clear(); }

    /// The end-user error flags and the descriptions as an INI file in `descriptionsFolder`, named after
    /// `targetFileName`. Descriptions are saved from slot 1 and loaded into slot 0.
    bool loadFromFile(const QString& targetFileName);
    bool saveToFile(const QString& targetFileName) const;

    /// Takes the frame format, the error level and the language, not the bits.
    void Assign(const TLowLevel& source);

private:
    QString descriptionsFolder_;
};

} // namespace vexo
