// The configuration tool of the currency-exchange printers. It takes the main form's place for the length
// of a connection, and closing it logs out.
#pragma once

#include "front/forms/form_frame.h"

namespace vexo::front {

class TfmMain_Currency : public FormFrame {
public:
    explicit TfmMain_Currency(TdataM& dataM);

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vexo::front
