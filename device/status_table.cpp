#include "device/status_table.h"

#include "device/usable_folder.h"
#include "platform/ini_file.h"

#include <QFileInfo>

namespace vexo {
namespace {

constexpr int tableSize = 8;
constexpr int englishSlot = 0;
constexpr int romanianSlot = 1;
constexpr int spareSlot = 2;

constexpr auto checkSection = "CheckForError";
constexpr auto descriptionSection = "Descriptions";

bool inTable(int byteIndex, int bitIndex) {
    return byteIndex >= 0 && byteIndex < tableSize && bitIndex >= 0 && bitIndex < tableSize;
}

bool isLevel(TErrorChecking level) {
    return level <= TErrorChecking::ccEndUser;
}

bool bitOf(const StatusValues& masks, int byteIndex, int bitIndex) {
    return inTable(byteIndex, bitIndex) && (masks[byteIndex] >> bitIndex & 1) != 0;
}

bool setBit(StatusValues& masks, int byteIndex, int bitIndex, bool value) {
    if (!inTable(byteIndex, bitIndex))
        return false;
    const unsigned bit = 1U << bitIndex;
    masks[byteIndex] = value ? masks[byteIndex] | bit : masks[byteIndex] & ~bit;
    return true;
}

int slotOf(int languageIndex) {
    return languageIndex == romanianSlot || languageIndex == spareSlot ? languageIndex : englishSlot;
}

QString positionText(int byteIndex, int bitIndex) {
    return QString("[%1,%2]").arg(byteIndex).arg(bitIndex);
}

QString tableFile(const QString& folder, const QString& name) {
    return folder + QFileInfo(name).completeBaseName() + ".ini";
}

} // namespace

TStatusByte TStatusBytes::Byte(int byteIndex) const {
    if (!inTable(byteIndex, 0))
        return {};
    TStatusByte byte{.InUse = byteIndex < ByteCountInUse(), .Value = states_[byteIndex]};
    for (int bit = 0; bit < tableSize; ++bit) {
        const auto isError = [&](TErrorChecking level) {
            return bitOf(errorsByLevel_[int(level)], byteIndex, bit);
        };
        byte.Bits[bit] = {.TextDescription = descriptions_[byteIndex][bit][romanianSlot],
                          .InUse = bitOf(inUse_, byteIndex, bit),
                          .CurrentState = bitOf(states_, byteIndex, bit),
                          .Error_ForProduction = isError(TErrorChecking::ccProduction),
                          .Error_ForDevelopmentAndTest = isError(TErrorChecking::ccDevelopmentAndTest),
                          .Error_ForService = isError(TErrorChecking::ccService),
                          .Error_ForEndUser = isError(TErrorChecking::ccEndUser)};
    }
    return byte;
}

TLowLevel::TLowLevel() {
    init_Statuses();
}

bool TLowLevel::set_sBytesStatusPacketFormat(TPacketFormat targetPacketFormat) {
    setProtocolType(targetPacketFormat);
    return true;
}

TTargetSize TLowLevel::commandSize() const {
    return ProtocolType() == TPacketFormat::protocol_Type2 ? TTargetSize::tsWord : TTargetSize::tsByte;
}

bool TLowLevel::get_sBytesState(int byteIndex, int bitIndex) const {
    return bitOf(statusBytes.states_, byteIndex, bitIndex);
}

bool TLowLevel::get_sBytesBitInUse(int byteIndex, int bitIndex) const {
    return bitOf(statusBytes.inUse_, byteIndex, bitIndex);
}

bool TLowLevel::get_sBytesCheckingFor(int byteIndex, int bitIndex, TErrorChecking level) const {
    return isLevel(level) && bitOf(statusBytes.errorsByLevel_[int(level)], byteIndex, bitIndex);
}

QString TLowLevel::get_sBytesDescription(int byteIndex, int bitIndex, int languageIndex) const {
    if (!inTable(byteIndex, bitIndex))
        return {};
    return statusBytes.descriptions_[byteIndex][bitIndex][slotOf(languageIndex)];
}

bool TLowLevel::set_sBytesState(int byteIndex, int bitIndex, bool toValue) {
    return setBit(statusBytes.states_, byteIndex, bitIndex, toValue);
}

bool TLowLevel::set_sBytesBitInUse(int byteIndex, int bitIndex, bool toValue) {
    return setBit(statusBytes.inUse_, byteIndex, bitIndex, toValue);
}

bool TLowLevel::set_sBytesChecking(int byteIndex, int bitIndex, TErrorChecking level, bool toValue) {
    return isLevel(level) && setBit(statusBytes.errorsByLevel_[int(level)], byteIndex, bitIndex, toValue);
}

bool TLowLevel::set_sBytesCheckingForAll(int byteIndex, int bitIndex, bool toValue) {
    for (StatusValues& errors : statusBytes.errorsByLevel_)
        setBit(errors, byteIndex, bitIndex, toValue);
    return inTable(byteIndex, bitIndex);
}

bool TLowLevel::set_sBytesDescription(int byteIndex, int bitIndex, int languageIndex,
                                      const QString& toValue) {
    if (!inTable(byteIndex, bitIndex))
        return false;
    statusBytes.descriptions_[byteIndex][bitIndex][slotOf(languageIndex)] = toValue;
    return true;
}

bool TLowLevel::set_sBytesDescription(int byteIndex, int bitIndex, const QString& toValue) {
    if (!inTable(byteIndex, bitIndex))
        return false;
    statusBytes.descriptions_[byteIndex][bitIndex].fill(toValue);
    return true;
}

void TLowLevel::init_Statuses() {
    statusBytes.states_ = {};
    statusBytes.inUse_.fill(0xFF);
    statusBytes.errorsByLevel_ = {};
    for (int byte = 0; byte < tableSize; ++byte) {
        for (int bit = 0; bit < tableSize; ++bit)
            set_sBytesDescription(byte, bit, "Status bit" + positionText(byte, bit));
    }
}

bool TLowLevel::check_DeviceForStatusErrors() const {
    if (!isLevel(errorCheckType))
        return false;
    const StatusValues& errors = statusBytes.errorsByLevel_[int(errorCheckType)];
    for (int byte = 0; byte < statusBytes.ByteCountInUse(); ++byte) {
        if ((statusBytes.states_[byte] & errors[byte]) != 0)
            return true;
    }
    return false;
}

void TLowLevel::setDescriptionsFolder(const QString& folder) {
    if (!folder.trimmed().isEmpty())
        descriptionsFolder_ = usableFolder(folder);
}

bool TLowLevel::loadFromFile(const QString& targetFileName) {
    const QString path = tableFile(descriptionsFolder_, targetFileName);
    // Defaults in place of an unreadable file would switch every error check off.
    if (fileFormat != TStatusFileFormats::sft_INI || !QFileInfo(path).isReadable())
        return false;
    const IniFile file = IniFile::load(path);
    for (int byte = 0; byte < statusBytes.ByteCountInUse(); ++byte) {
        for (int bit = 0; bit < tableSize; ++bit) {
            const QString key = "Bit" + positionText(byte, bit);
            set_sBytesChecking(byte, bit, TErrorChecking::ccEndUser,
                               file.readBool(checkSection, key + ".Check", false));
            set_sBytesDescription(
                byte, bit, englishSlot,
                file.readString(descriptionSection, key + ".Description", "Meaning of " + key));
        }
    }
    return true;
}

bool TLowLevel::saveToFile(const QString& targetFileName) const {
    if (fileFormat != TStatusFileFormats::sft_INI)
        return false;
    const QString path = tableFile(descriptionsFolder_, targetFileName);
    IniFile file = IniFile::load(path);
    for (int byte = 0; byte < statusBytes.ByteCountInUse(); ++byte) {
        for (int bit = 0; bit < tableSize; ++bit) {
            const QString key = "Bit" + positionText(byte, bit);
            file.writeBool(checkSection, key + ".Check",
                           get_sBytesCheckingFor(byte, bit, TErrorChecking::ccEndUser));
            file.writeString(descriptionSection, key + ".Description",
                             get_sBytesDescription(byte, bit, romanianSlot));
        }
    }
    return bool(file.save(path));
}

void TLowLevel::Assign(const TLowLevel& source) {
    setProtocolType(source.ProtocolType());
    errorCheckType = source.errorCheckType;
    statusBytes.Language = source.statusBytes.Language;
}

} // namespace vexo
