// The settings of a traffic record: their standard values and their INI file.
#include "device/link/sniffer.h"
#include "platform/ini_file.h"

namespace vexo {
namespace {

constexpr auto headerSection = "HeaderSettings";
constexpr auto debugSection = "DebugMode";
constexpr auto requestWordKey = "cType.toDeviceValue";
constexpr auto answerWordKey = "cType.fromDeviceValue";
constexpr auto requestWord = "Request";
constexpr auto answerWord = "Answer ";

/// Calls `visit(name, element, standard description, standard colour)`.
template <typename Sniffer, typename Visitor>
void forEachElement(Sniffer& sniffer, Visitor visit) {
    const SnifferColors& colors = sniffer.myColors;
    visit("unicID", sniffer.snifferUIDRec, "UnicID = ", colors.unicID);
    visit("cRepeatIndex", sniffer.values.cRepeatIndex, "Repeat count = ", colors.cRepeatIndex);
    visit("cCommand", sniffer.values.cCommand, "Command = ", colors.cCommand);
    visit("cDateTime", sniffer.values.cDateTime, "Date time = ", colors.cDateTime);
    visit("cType", sniffer.values.cType, "Type = ", colors.cType);
    visit("cHEX", sniffer.values.cHEX, "hex ", colors.cHEX);
    visit("cText", sniffer.values.cText, "text", colors.cText);
}

/// Calls `visit(key, colour, standard colour)`.
template <typename Sniffer, typename Visitor>
void forEachPacketColor(Sniffer& sniffer, Visitor visit) {
    const SnifferColors& colors = sniffer.myColors;
    visit("hexPacket.header.color", sniffer.hexPacket.header, colors.header);
    visit("hexPacket.data.color", sniffer.hexPacket.data, colors.data);
    visit("hexPacket.footer.color", sniffer.hexPacket.footer, colors.footer);
    visit("hexPacket.errorColor", sniffer.hexPacket.errorColor, colors.errorColor);
    visit("hexPacket.reqwestColor", sniffer.hexPacket.reqwestColor, colors.reqwestColor);
    visit("hexPacket.answerColor", sniffer.hexPacket.answerColor, colors.answerColor);
}

/// What the file does not hold gets its standard value.
void readSettings(TSniffer& sniffer, const IniFile& file) {
    forEachElement(sniffer, [&](const QString& name, HeaderElement& element, const char* description,
                                int color) {
        element = {
            .addToHeader = file.readBool(headerSection, name + ".addToHeader", true),
            .addDescriptionToHeader = file.readBool(headerSection, name + ".addDescriptionToHeader", true),
            .headerDescription = file.readString(headerSection, name + ".headerDescription", description),
            .cColor = file.readInteger(headerSection, name + ".cColor", color),
        };
    });
    sniffer.values.cType.toDeviceValue = file.readString(headerSection, requestWordKey, requestWord);
    sniffer.values.cType.fromDeviceValue = file.readString(headerSection, answerWordKey, answerWord);
    forEachPacketColor(sniffer, [&](const char* key, int& color, int standard) {
        color = file.readInteger(headerSection, key, standard);
    });
}

} // namespace

void TSniffer::initSniffer() {
    const SnifferColors colors = myColors;
    *this = {};
    myColors = colors;
    fileFormat = TSnifferFileFormats::snif_INI;
    settingsFileName = "SnifferSettings.ini";
    snifferUIDRec.Value = -1;
    readSettings(*this, {});
}

void TSniffer::setColorsFromMyColors() {
    forEachElement(
        *this, [](const char*, HeaderElement& element, const char*, int color) { element.cColor = color; });
    forEachPacketColor(*this, [](const char*, int& color, int standard) { color = standard; });
}

bool TSniffer::loadFromFile() {
    if (fileFormat != TSnifferFileFormats::snif_INI)
        return false;
    readSettings(*this, IniFile::load(settingsFolder_ + settingsFileName));
    return true;
}

bool TSniffer::saveToFile() const {
    if (fileFormat != TSnifferFileFormats::snif_INI)
        return false;
    const QString path = settingsFolder_ + settingsFileName;
    IniFile file = IniFile::load(path);
    forEachElement(*this, [&](const QString& name, const HeaderElement& element, const char*, int) {
        file.writeBool(headerSection, name + ".addToHeader", element.addToHeader);
        file.writeBool(headerSection, name + ".addDescriptionToHeader", element.addDescriptionToHeader);
        file.writeString(headerSection, name + ".headerDescription", element.headerDescription);
        file.writeInteger(headerSection, name + ".cColor", element.cColor);
    });
    file.writeString(headerSection, requestWordKey, values.cType.toDeviceValue);
    file.writeString(headerSection, answerWordKey, values.cType.fromDeviceValue);
    forEachPacketColor(
        *this, [&](const char* key, int color, int) { file.writeInteger(headerSection, key, color); });
    file.writeBool(debugSection, "saveToFileIsOn", saveToFile_);
    file.writeString(debugSection, "LogFileName", logFileName_);
    file.writeString(debugSection, "LogFolder", logFolder_);
    return bool(file.save(path));
}

} // namespace vexo
