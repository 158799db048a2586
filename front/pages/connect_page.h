// "Connect": the way to the device and the operator's login. The currency-exchange form has only the button.
#pragma once

#include "front/pages/page.h"

class QComboBox;
class QLineEdit;

namespace vexo::front {

class ConnectPage : public Page {
public:
    explicit ConnectPage(const PageContext& context);

    /// The form decides what a click does.
    Button* btnConnect() const { return btnConnect_; }

    /// Shows the ports that are present and the engine's stored transport settings. Without an engine the
    /// page stays as it is.
    void fill_ConnectPage();

    /// True when the connection is open and the operator logged in. Otherwise nothing is left open, and the
    /// user has been told why.
    bool connectFP();

    void connectionChanged(bool connected) override;

private:
    Group* makeTransportGroup();
    Group* makeLoginGroup();
    bool usesTcpIp() const;
    void apply_TransportProtocol();
    void showStoredSettings();

    bool attach();
    bool openConnection();
    bool connectFPcmd90();
    bool check_OperatorPassword();

    QComboBox* cbx_TransportProtocol_ = nullptr;
    QComboBox* cbx_PCcomPort_ = nullptr;
    QComboBox* cbx_PCportSpeed_ = nullptr;
    QLineEdit* ed_IPAddress_ = nullptr;
    QLineEdit* ed_LANPort_ = nullptr;
    QComboBox* cbx_Operator_ = nullptr;
    QLineEdit* ed_Pass_ = nullptr;
    QLineEdit* ed_POS_ = nullptr;
    Button* btnConnect_;
};

} // namespace vexo::front
