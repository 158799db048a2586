#include "server/wrapper_code/wrapper_code.h"

#include "server/cfd_vexo.h"
#include "server/driver.h"

namespace vexo {

QString TCFD_VEXO::generate_SourceCode(const QString& command_Name, TCodeType code_Type) {
    if (code_Type != TCodeType::Delphi && code_Type != TCodeType::CSharp)
        return {};
    Tdm& dm = driver().dm;
    // The search stores a code of its own when no command has the name.
    const TCommandsItem* command = dm.FiscalDevice1.find(command_Name);
    if (!command)
        return {};
    QString code = command->VisibleForExport ? wrapperCode(*command, command_Name, code_Type) : QString();
    dm.storeCode(code.isEmpty() ? err::commandNotFound : err::none);
    return code;
}

} // namespace vexo
