// The interface's enumerations, under the names by which the engine uses them.
#pragma once

#include "platform/automation/enumerations.h"

namespace vexo {

using automation::TCodeType;
using automation::TDeviceModel;
using automation::TDeviceType;
using automation::TDocumentTypes;
using automation::TScriptType;
using automation::TTransportProtocol;
using automation::TVexoLanguage;

} // namespace vexo
