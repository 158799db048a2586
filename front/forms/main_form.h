// The main window: the configuration tool, and the owner of the connection that both forms use.
#pragma once

#include "front/forms/currency_form.h"

namespace vexo::front {

class TfmMain : public FormFrame {
public:
    /// Translates itself when there is a language file. With `Develop_mode` it writes that file first.
    explicit TfmMain(TdataM& dataM, bool Develop_mode = false);

    /// The device's connection is open and an operator is logged in.
    bool Connected() const { return connected_; }
    TfmMain_Currency& fmMain_Currency() { return currencyForm_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void init_Language(bool exportFirst);
    void btnConnectClick();
    void setConnected(bool connected);
    void switchToCurrencyForm();
    void logOut();
    void destroyFP();

    TfmMain_Currency currencyForm_;
    bool connected_ = false;
};

} // namespace vexo::front
