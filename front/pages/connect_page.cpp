#include "front/pages/connect_page.h"

#include "front/core/decimal.h"
#include "front/core/errors.h"
#include "front/widgets/controls.h"
#include "platform/files.h"
#include "platform/formats.h"

namespace vexo::front {
namespace {

using client::TTransportProtocol;

constexpr int tcpIpItem = 1;
constexpr int defaultLanPort = 3999;
constexpr int passwordLength = 8;
constexpr QLatin1StringView portPrefix("COM ");

QStringList defaultPorts() {
    QStringList ports;
    for (const QString& number : numberItems(1, 20))
        ports.append(portPrefix + number);
    return ports;
}

std::optional<int> portNumber(const QString& item) {
    return parseInteger(item.mid(portPrefix.size()));
}

} // namespace

ConnectPage::ConnectPage(const PageContext& context)
    : Page(context, "tsConnect", "Connect"), btnConnect_(new Button(actions, "btnConnect", {})) {
    if (!isCurrencyForm())
        add(columns({makeTransportGroup(), makeLoginGroup()}));
    btnConnect_->setProperty("role", "primary");
    add(row({btnConnect_}));
    ConnectPage::connectionChanged(false);
}

Group* ConnectPage::makeTransportGroup() {
    const QStringList speeds{"1200",  "2400",  "4800",  "9600",  "14400",
                             "19200", "38400", "56000", "57600", "115200"};
    auto* group = new Group("grpbConnection", "Connection");
    cbx_TransportProtocol_ =
        group->add("Connection type:", makeCombo("cbx_TransportProtocol", {"RS-232/USB", "TCP/IP (LAN)"}));
    cbx_PCcomPort_ = group->add("COM port:", makeCombo("cbx_PCcomPort", defaultPorts()), "lb_PCcomPort");
    cbx_PCportSpeed_ =
        group->add("Speed:", makeCombo("cbx_PCportSpeed", speeds, speeds.size() - 1), "lb_PCportSpeed");
    ed_IPAddress_ =
        group->add("IP Address:", makeEdit("ed_IPAddress", {.text = "192.168.0.100", .alignRight = true}),
                   "lb_IPAddress");
    ed_LANPort_ = group->add(
        "Port:",
        makeEdit("ed_LANPort",
                 {.text = QString::number(defaultLanPort), .digitsOnly = true, .alignRight = true}),
        "lb_LANPort");
    group->evenOutFields();

    connect(cbx_TransportProtocol_, &QComboBox::currentIndexChanged, this,
            &ConnectPage::apply_TransportProtocol);
    apply_TransportProtocol();
    return group;
}

Group* ConnectPage::makeLoginGroup() {
    auto* group = new Group("grpbLogin", "Login");
    cbx_Operator_ = group->add("Operator:", makeCombo("cbx_Operator", operatorNames()));
    ed_Pass_ = group->add("Password:", makeEdit("ed_Pass", {.text = defaultOperatorPassword(),
                                                            .maxLength = passwordLength,
                                                            .digitsOnly = true,
                                                            .masked = true}));
    ed_POS_ =
        group->add("POS number:", makeEdit("ed_POS", {.text = "1", .maxLength = 5, .digitsOnly = true}));
    group->evenOutFields();
    return group;
}

void ConnectPage::connectionChanged(bool connected) {
    btnConnect_->setText(connected || isCurrencyForm() ? "Disconnect && Logout" : "Connect && Login");
}

bool ConnectPage::usesTcpIp() const {
    return cbx_TransportProtocol_->currentIndex() == tcpIpItem;
}

void ConnectPage::apply_TransportProtocol() {
    cbx_PCcomPort_->setEnabled(!usesTcpIp());
    cbx_PCportSpeed_->setEnabled(!usesTcpIp());
    ed_IPAddress_->setEnabled(usesTcpIp());
    ed_LANPort_->setEnabled(usesTcpIp());
}

void ConnectPage::fill_ConnectPage() {
    try {
        link.CSFP_ROU.Connect();
        showStoredSettings();
    } catch (const client::CallError&) {
        // The user hears of a missing engine when connecting.
    }
    link.CSFP_ROU.Disconnect();
}

void ConnectPage::showStoredSettings() {
    client::TCFD_VEXO& engine = link.CSFP_ROU;
    QStringList ports = splitLines(engine.rs232_COMPortList());
    ports.removeIf([](const QString& port) { return port.trimmed().isEmpty(); });
    if (!ports.isEmpty()) {
        cbx_PCcomPort_->clear();
        cbx_PCcomPort_->addItems(ports);
    }
    ed_IPAddress_->setText(engine.tcpip_Address());
    ed_LANPort_->setText(QString::number(engine.tcpip_Port()));

    const int storedPort = engine.rs232_ComPort();
    for (int item = 0; item < cbx_PCcomPort_->count(); ++item)
        if (portNumber(cbx_PCcomPort_->itemText(item)) == storedPort)
            cbx_PCcomPort_->setCurrentIndex(item);
}

bool ConnectPage::connectFP() {
    link.showStatus(errMsg.msg_ConnectingTodevice);
    try {
        if (attach() && openConnection() && connectFPcmd90() && check_OperatorPassword()) {
            link.reopenWhenDropped();
            return true;
        }
    } catch (const std::exception&) {
        link.showStatus(errMsg.msg_ConnectFailed);
    }
    // Left open, the connection would serve the next attempt, whatever device that one names.
    link.close();
    return false;
}

bool ConnectPage::attach() {
    try {
        link.CSFP_ROU.Connect();
        return true;
    } catch (const client::CallError&) {
        dataM.FDMisc1.myAlert("The program could not detect the driver. \r\n"
                              "Please install \"Vexo - COMServer\" or call the support team! ",
                              "Alert", TMiscDialogTypes::inf_OkBtn);
        link.showStatus(errMsg.msg_ConnectFailed);
        return false;
    }
}

bool ConnectPage::openConnection() {
    if (usesTcpIp())
        return static_cast<bool>(link.open(
            {.protocol = TTransportProtocol::ctc_TCPIP,
             .address = ed_IPAddress_->text().trimmed(),
             .port = static_cast<quint16>(parseInteger(ed_LANPort_->text()).value_or(defaultLanPort))}));
    return static_cast<bool>(
        link.open({.protocol = TTransportProtocol::ctc_RS232,
                   .comPort = toInteger(cbx_PCcomPort_->currentText().mid(portPrefix.size())),
                   .baudRate = toInteger(cbx_PCportSpeed_->currentText())}));
}

bool ConnectPage::connectFPcmd90() {
    if (!link.identify())
        return false;
    if (link.isUnsupportedModel())
        dataM.FDMisc1.show_MyAlert("Unsuported model!");
    return true;
}

bool ConnectPage::check_OperatorPassword() {
    const int index = cbx_Operator_->currentIndex();
    const Answer stored = link.readParameter("OperPasw", index);
    if (!stored)
        return false;
    if (stored.value() != ed_Pass_->text()) {
        showInfo("Incorrect operator password.");
        ed_Pass_->setFocus();
        return false;
    }
    TOpen_BonRec& login = dataM.open_Fiscal_record;
    login.TillNmb = toInteger(ed_POS_->text());
    login.OperatorID = index + 1;
    login.OperatorPass = ed_Pass_->text();
    return true;
}

} // namespace vexo::front
