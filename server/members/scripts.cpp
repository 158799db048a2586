#include "scripting/client_script.h"
#include "server/cfd_vexo.h"
#include "server/driver.h"

namespace vexo {
namespace {

int runScript(Driver& driver, const QString& script) {
    Tdm& dm = driver.dm;
    if (!dm.portIsOpen())
        return err::inputOutput;
    driver.trackingLog.append_TrackingLog(maskClientScript(script));
    if (script.isEmpty())
        return err::scriptEmpty;

    TScriptEngine& engine = dm.ScriptEngine1;
    engine.stopOnError = true;
    engine.interruptExecution = false;
    engine.trimLine_BeforeExecution = true;
    return engine.execute_Scrypt(rewriteClientScript(script)) ? err::none : dm.err_Code();
}

} // namespace

int TCFD_VEXO::execute_Script_V1(TScriptType scriptType, const QString& input_Value) {
    Tdm& dm = driver().dm;
    // What is running must notice nothing, so this refusal is neither stored nor fired.
    if (dm.ScriptEngine1.running() || dm.FiscalDevice1.busy())
        return err::busy;
    if (!dm.settings.Connected.toDevice)
        return dm.storeCode(err::deviceNotConnected);
    if (scriptType == TScriptType::NSPrint)
        return err::scriptEngineNotSupported;
    return driver().events.reportResult(runScript(driver(), input_Value));
}

void TCFD_VEXO::cancel_Loop() {
    state_.cancelLoop = true;
    driver().dm.ScriptEngine1.interruptExecution = true;
}

} // namespace vexo
