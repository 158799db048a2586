#include "common/error_container.h"

#include "platform/folders.h"

#include <stdexcept>

namespace vexo {

TErrContainer::TErrContainer(QObject* parent) : QObject(parent) {
    init_Folders();
    init_LogFile();
    check_FoldersForAccess();
}

void TErrContainer::setLastErrorCode(int code) {
    lastErrorCode_ = code;
    if (!LogFile.LogErrors)
        return;
    try {
        if (!log_LastError())
            qWarning("Cannot create the error log's folder %s", qUtf8Printable(Folders.Log()));
    } catch (const std::runtime_error& failure) {
        qWarning("%s", failure.what());
    }
}

QString TErrContainer::LastErrorMessage() const {
    return get_ErrorMessageByCode(lastErrorCode_);
}

void TErrContainer::setLanguage(TErrorLanguages language) {
    language_ = language;
    const bool latin = language == TErrorLanguages::Romanian || language == TErrorLanguages::Poland;
    LogFile.CodePage = latin ? centralEuropeanCodePage : cyrillicCodePage;
}

QString TErrContainer::get_ErrorMessageByCode(int errorCode) const {
    return get_ErrorTextByCode(errorCode, language_);
}

bool TErrContainer::init_Folders() {
    Folders.setAppData(dataFolder());
    Folders.setRealApp(programFolder());
    Folders.setPersonal(homeFolder());
    Folders.setLog(Folders.AppData() + "Log/" + programName().replace(' ', '_'));
    return true;
}

bool TErrContainer::init_LogFile() {
    LogFile.FileName = TLogFile::defaultFileName().replace(' ', '_');
    return true;
}

bool TErrContainer::check_FoldersForAccess() {
    AccessTo.check_AccessTo(Folders.AppData(), TFolderTargetType::ftt_AppData);
    AccessTo.check_AccessTo(Folders.RealApp(), TFolderTargetType::ftt_RealApp);
    AccessTo.check_AccessTo(Folders.Personal(), TFolderTargetType::ftt_Personal);
    AccessTo.check_AccessTo(Folders.Log(), TFolderTargetType::ftt_Log);
    return true;
}

} // namespace vexo
