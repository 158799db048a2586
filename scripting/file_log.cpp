#include "scripting/file_log.h"

#include "common/error_container.h"
#include "common/misc.h"
#include "platform/code_page.h"
#include "platform/formats.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace vexo {
namespace {

using enum TSnifferFileFormats;

constexpr auto section = "FileSniffer";
constexpr auto folderKey = "DataFile.Folder";
constexpr auto fileNameKey = "DataFile.FileName";
constexpr auto fileFormatKey = "DataFile.FileFormat";
constexpr auto limitActiveKey = "RowsDescription.Limitation.Active";
constexpr auto limitCountKey = "RowsDescription.Limitation.Count";

template <typename Value>
struct PrefixKey {
    const char* name;
    Value TExternalLogInfo::*field;
};

constexpr PrefixKey<bool> prefixSwitches[] = {
    {"fRowsDescription.ExternalInfo.Active", &TExternalLogInfo::Active},
    {"fRowsDescription.ExternalInfo.AddDate", &TExternalLogInfo::AddDate},
    {"fRowsDescription.ExternalInfo.AddTime", &TExternalLogInfo::AddTime},
    {"fRowsDescription.ExternalInfo.UseBrackets", &TExternalLogInfo::UseBrackets},
};

constexpr PrefixKey<QString> prefixTexts[] = {
    {"fRowsDescription.ExternalInfo.Delimiter", &TExternalLogInfo::Delimiter},
    {"fRowsDescription.ExternalInfo.Marker_To", &TExternalLogInfo::Marker_To},
    {"fRowsDescription.ExternalInfo.Marker_From", &TExternalLogInfo::Marker_From},
};

QString pathOf(const TFileSniffer& file) {
    return TFDMisc::checkForPathDelimiter(file.Folder) + file.FileName;
}

/// Nothing for a file that is there but can't be read; a missing one is an empty document.
std::optional<IniFile> loadSettings(const QString& path) {
    if (QFileInfo::exists(path) && !readFile(path))
        return std::nullopt;
    return IniFile::load(path);
}

int saveRows(const QString& path, const QStringList& rows) {
    return replaceFile(path, encodeText(joinLines(rows))) ? err::none : err::accessDenied;
}

} // namespace

TFD_Sniffer::TFD_Sniffer(QObject* parent) : QObject(parent) {
    Init();
}

void TFD_Sniffer::Init() {
    Active = false;
    Settings = {.FileName = "SnifferSettings", .FileFormat = snif_INI};
    DataFile = {.FileName = "Data", .FileFormat = snif_TXT};
    RowsDescription.Limitation = {.Active = true};
    TExternalLogInfo& prefix = RowsDescription.ExternalInfo;
    prefix = {.Active = true, .Marker_To = prefix.Marker_To, .Marker_From = prefix.Marker_From};
}

bool TFD_Sniffer::check_SnifferComponents() {
    if (!Errors) {
        showMessageBox({.text = R"(Please assign an "Error container" component to the "FD Sniffer"!)"});
        return false;
    }
    if (!Misc) {
        Errors->setLastErrorCode(err::miscNotAssigned);
        showMessageBox({.text = Errors->LastErrorMessage()});
        return false;
    }
    return true;
}

int TFD_Sniffer::prepareSettingsFolder() {
    if (!check_SnifferComponents())
        return err::general;
    Settings.Folder = TFDMisc::checkForPathDelimiter(Settings.Folder);
    return QDir().mkpath(Settings.Folder) ? err::none : err::accessDenied;
}

int TFD_Sniffer::Load_Settings() {
    if (const int code = prepareSettingsFolder(); code != err::none)
        return code;
    const auto ini = loadSettings(pathOf(Settings));
    if (!ini)
        return err::accessDenied;
    const bool isCsv = ini->readString(section, fileFormatKey).compare("CSV", Qt::CaseInsensitive) == 0;
    DataFile = {.Folder = ini->readString(section, folderKey, "./LogData/"),
                .FileName = ini->readString(section, fileNameKey, "LogFile"),
                .FileFormat = isCsv ? snif_CSV : snif_TXT};
    RowsDescription.Limitation = {.Active = ini->readBool(section, limitActiveKey, true),
                                  .Count = ini->readInteger(section, limitCountKey, TFileLimits().Count)};
    const TExternalLogInfo defaults;
    for (const auto& key : prefixSwitches)
        RowsDescription.ExternalInfo.*key.field = ini->readBool(section, key.name, true);
    for (const auto& key : prefixTexts)
        RowsDescription.ExternalInfo.*key.field = ini->readString(section, key.name, defaults.*key.field);
    return err::none;
}

int TFD_Sniffer::Save_Settings() {
    if (const int code = prepareSettingsFolder(); code != err::none)
        return code;
    auto ini = loadSettings(pathOf(Settings));
    if (!ini)
        return err::accessDenied;
    ini->writeString(section, folderKey, DataFile.Folder);
    ini->writeString(section, fileNameKey, DataFile.FileName);
    ini->writeString(section, fileFormatKey, DataFile.FileFormat == snif_CSV ? "CSV" : "TXT");
    ini->writeBool(section, limitActiveKey, RowsDescription.Limitation.Active);
    ini->writeInteger(section, limitCountKey, RowsDescription.Limitation.Count);
    for (const auto& key : prefixSwitches)
        ini->writeBool(section, key.name, RowsDescription.ExternalInfo.*key.field);
    for (const auto& key : prefixTexts)
        ini->writeString(section, key.name, RowsDescription.ExternalInfo.*key.field);
    return ini->save(pathOf(Settings)) ? err::none : err::accessDenied;
}

QString TFD_Sniffer::dataPath() const {
    return pathOf(DataFile) + ".txt";
}

int TFD_Sniffer::OpenOrCreate() {
    if (!check_SnifferComponents() || DataFile.FileFormat != snif_TXT)
        return err::general;
    if (const QFileInfo file(dataPath()); file.exists())
        return file.isFile() && file.isReadable() ? err::none : err::general;
    return saveRows(dataPath(), {"File is created on: " + formatDateTime(QDateTime::currentDateTime())});
}

QString TFD_Sniffer::format_LogRow(bool toDevice, const QString& text) const {
    const TExternalLogInfo& prefix = RowsDescription.ExternalInfo;
    if (!prefix.Active)
        return text;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList parts;
    if (prefix.AddDate)
        parts.append(TFDMisc::Date_ToLogHeader(now));
    if (prefix.AddTime)
        parts.append(TFDMisc::Time_ToLogHeader(now));
    const QString moment =
        prefix.UseBrackets && !parts.isEmpty() ? '[' + parts.join(' ') + ']' : parts.join(' ');
    return moment + (toDevice ? prefix.Marker_To : prefix.Marker_From) + prefix.Delimiter + text;
}

int TFD_Sniffer::Log_This(bool toDevice, const QString& target_Text) {
    if (!Active)
        return err::none;
    const TFileLimits& limit = RowsDescription.Limitation;
    const auto contents = OpenOrCreate() == err::none ? readFile(dataPath()) : std::nullopt;
    if (!contents || (limit.Active && limit.Count < 1))
        return err::accessDenied;
    QStringList rows = splitLines(decodeText(*contents));
    rows.append(format_LogRow(toDevice, target_Text));
    if (limit.Active && rows.size() > limit.Count)
        rows = rows.last(limit.Count - 1);
    return saveRows(dataPath(), rows);
}

} // namespace vexo
