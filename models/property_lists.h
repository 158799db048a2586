// The two lists that describe a fiscal device in the terms of outside conventions. They are the same for
// every model.
#pragma once

namespace vexo {

class TFiscalDevice;

void addPcrEntries(TFiscalDevice& device);
void addOposProperties(TFiscalDevice& device);

} // namespace vexo
