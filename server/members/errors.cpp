#include "server/cfd_vexo.h"
#include "server/driver.h"

namespace vexo {

TVexoLanguage TCFD_VEXO::language() {
    return driver().dm.settings.Errors_Language;
}

void TCFD_VEXO::put_language(TVexoLanguage Value) {
    Tdm& dm = driver().dm;
    dm.set_DM_Language(Value);
    driver().events.reportSavedByMethod(dm.storeCode(dm.save_Settings()), SettingsIndex::Language,
                                        "Set_Language");
}

int TCFD_VEXO::lastError_Code() {
    return driver().dm.err_Code();
}

QString TCFD_VEXO::lastError_Message() {
    return driver().dm.ErrContainer1.LastErrorMessage();
}

QString TCFD_VEXO::get_ErrorMessageByCode(int Value) {
    return driver().dm.ErrContainer1.get_ErrorMessageByCode(Value);
}

} // namespace vexo
