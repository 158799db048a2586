#include "server/data_module.h"

#include "models/model_description.h"
#include "platform/files.h"
#include "server/engine_folders.h"

#include <QFile>

namespace vexo {

Tdm::Tdm() {
    FiscalDevice1.Misc = &FDMisc1;
    FiscalDevice1.errContainer = &ErrContainer1;

    ScriptEngine1.fiscalDevice = &FiscalDevice1;
    ScriptEngine1.misc = &FDMisc1;
    ScriptEngine1.eContainer = &ErrContainer1;

    FD_Sniffer1.Misc = &FDMisc2;
    FD_Sniffer1.Errors = &ErrContainer2;

    TransactionQueue1.FiscalDevice = &FiscalDevice1;
    TransactionQueue1.Misc = &FDMisc2;
    TransactionQueue1.Errors = &ErrContainer2;
    TransactionQueue1.Sniffer = &FD_Sniffer1;
    // A queued command meets the same conditions as one sent by number.
    TransactionQueue1.linkCheck = [this] {
        if (!settings.Connected.toDevice)
            return err::deviceNotConnected;
        return portIsOpen() ? err::none : err::inputOutput;
    };

    activate_Model(TDeviceModel::mc_NS_22);
    storeCode(openSettings());
}

Tdm::~Tdm() {
    save_Settings();
}

int Tdm::openSettings() {
    if (!createEngineFolders())
        return err::folderAccessDenied;
    removeLeftoversOnce(settingsFilePath());
    return QFile::exists(settingsFilePath()) ? load_Settings() : save_Settings();
}

int Tdm::storeCode(int code) {
    ErrContainer1.setLastErrorCode(code);
    return code;
}

int Tdm::load_Settings() {
    if (!loadSettings(settingsFilePath(), settings))
        return storeCode(err::general);
    set_DM_Language(settings.Errors_Language);
    return err::none;
}

int Tdm::save_Settings() {
    return saveSettings(settingsFilePath(), settings) ? err::none : storeCode(err::general);
}

void Tdm::set_DM_Language(TVexoLanguage language) {
    const bool romanian = language == TVexoLanguage::Romanian;
    settings.Errors_Language = romanian ? TVexoLanguage::Romanian : TVexoLanguage::English;
    ErrContainer1.setLanguage(romanian ? TErrorLanguages::Romanian : TErrorLanguages::English);
    FiscalDevice1.dd.LowLevel.statusBytes.Language = ErrContainer1.Language();
}

int Tdm::activate_Model(TDeviceModel model) {
    const Model* row = modelByNumber(static_cast<int>(model));
    if (!row)
        return err::unknownDeviceModel;
    ModelDescription(*row).setfCore(&FiscalDevice1);
    FiscalDevice1.delimitersList = QStringList{"\t"};
    FiscalDevice1.dd.i90.getAfterConnect = false;
    FiscalDevice1.ocoecModeOn = false;
    return err::none;
}

bool Tdm::portIsOpen() {
    const Connector* connector = FiscalDevice1.connector();
    return connector && connector->isOpen();
}

} // namespace vexo
