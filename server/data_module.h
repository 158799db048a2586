// The components of one automation object, wired to each other, and its settings.
#pragma once

#include "common/error_container.h"
#include "common/misc.h"
#include "device/fiscal_device.h"
#include "scripting/file_log.h"
#include "scripting/script_engine.h"
#include "scripting/transaction_queue.h"
#include "server/settings.h"

namespace vexo {

class Tdm {
public:
    /// Loads the settings, after writing the defaults when there is no file yet. When that fails the
    /// defaults hold and `err_Code` says why. The device engine starts out with the NS-22 description.
    Tdm();
    /// Saves the settings; an open port closes with its connector.
    ~Tdm();
    Q_DISABLE_COPY_MOVE(Tdm)

    TComServer_GlobalSettings settings = defaultSettings();

    TFDMisc FDMisc1;
    /// The object's last error, as clients read it.
    TErrContainer ErrContainer1;
    TFiscalDevice FiscalDevice1;
    TScriptEngine ScriptEngine1;

    TFDMisc FDMisc2;
    /// Keeps the queue's codes apart from the object's last error.
    TErrContainer ErrContainer2;
    TFD_Sniffer FD_Sniffer1;
    TTransactionQueue TransactionQueue1;

    int err_Code() const { return ErrContainer1.LastErrorCode(); }
    /// Makes `code` the last error, and returns it.
    int storeCode(int code);

    /// These two store their code only when they fail.
    int load_Settings();
    int save_Settings();

    /// The language of error messages and status-bit texts; English unless it is Romanian.
    void set_DM_Language(TVexoLanguage language);

    /// Gives the device engine the model's description afresh, and returns a code.
    int activate_Model(TDeviceModel model);

    /// Whether the connector of the device engine's transport is open.
    bool portIsOpen();

private:
    int openSettings();
};

} // namespace vexo
