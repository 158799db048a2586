#include "server/connection.h"

#include "device/command_numbers.h"
#include "models/model_table.h"
#include "server/commands.h"
#include "server/data_module.h"
#include "server/events.h"
#include "server/object_state.h"

#include <QScopedValueRollback>

#include <utility>

namespace vexo {
namespace {

/// A device with a full journal or fiscal memory flags every answer, yet must be reachable to be read out.
bool isFull(const TLowLevel& status) {
    const bool journalFull = status.get_sBytesState(2, 2);
    const bool fiscalMemoryFull = status.get_sBytesState(4, 4);
    return journalFull || fiscalMemoryFull;
}

TDeviceModel detect_ModelByName(const QString& name) {
    const Model* model = modelByName(name);
    return model ? static_cast<TDeviceModel>(model->number) : TDeviceModel::mc_Unknown;
}

bool is_ExchangePrinter(TDeviceModel model) {
    const Model* row = modelByNumber(static_cast<int>(model));
    return row && row->catalogue.currencyExchange;
}

T90 informationIn(const QStringList& fields) {
    return {.deviceName = fields.value(1),
            .firmwareRevision = fields.value(2),
            .firmwareDate = fields.value(3),
            .firmwareTime = fields.value(4),
            .checkSum = fields.value(5),
            .softwareSwitches = fields.value(6),
            .serialNumber = fields.value(7)};
}

} // namespace

Connection::Connection(Tdm& dm, ObjectState& state, Events& events, Commands& commands)
    : dm_(dm), state_(state), events_(events), commands_(commands) {
    // Frames are reported only while the connector's traffic record is active.
    dm.FiscalDevice1.RS232.Sniffer.Active = true;
    dm.FiscalDevice1.TCPIP.Sniffer.Active = true;
}

int Connection::open() {
    TFiscalDevice& device = dm_.FiscalDevice1;
    const bool connected = dm_.settings.Connected.toDevice && dm_.portIsOpen();
    if (opening_ || probing_ || device.busy())
        return connected ? err::none : err::busy;
    if (connected && device.connector()->Active())
        return err::none;

    if (const int code = connect(); code != err::none) {
        closePorts();
        return dm_.storeCode(code);
    }
    finish_OpenConnection();
    return err::none;
}

int Connection::connect() {
    const QScopedValueRollback opening(opening_, true);
    // Since the last opening another object or program may have used the device, or it is another device,
    // and its last frame may carry the number that this object sends next.
    dm_.FiscalDevice1.firstCommand = true;
    TDeviceModel found = TDeviceModel::mc_Unknown;
    int code = open_AndIdentify(found);
    if (code == err::none && found != dm_.settings.Model_Index) {
        dm_.settings.Model_Index = found;
        code = open_AndIdentify(found);
    }
    if (code == err::none)
        code = read_FiscalMemoryNumber();
    return code == err::none ? hold_Device() : code;
}

/// Starts afresh with the stored model's description.
int Connection::open_AndIdentify(TDeviceModel& found) {
    closePorts();
    if (const int code = dm_.activate_Model(dm_.settings.Model_Index); code != err::none)
        return code;
    if (const int code = open_Port(); code != err::none)
        return code;
    const TLowLevel& status = dm_.FiscalDevice1.dd.LowLevel;
    if (const int code = check_DeviceStatus(); code != err::none && !isFull(status))
        return code;
    if (const int code = read_DeviceInfo90(); code != err::none)
        return code;

    found = detect_ModelByName(state_.valuesOf90.deviceName);
    state_.exchangePrinter = is_ExchangePrinter(found);
    return found == TDeviceModel::mc_Unknown ? err::unknownDeviceModel : err::none;
}

int Connection::open_Port() {
    const TComServer_GlobalSettings& settings = dm_.settings;
    TFiscalDevice& device = dm_.FiscalDevice1;
    if (settings.TransportProtocol == TTransportProtocol::ctc_TCPIP) {
        if (!std::in_range<quint16>(settings.TCPIP_Port))
            return err::cannotConnect;
        device.setCommunicationType(TCommunicationType::ct_TCPIP);
        device.TCPIP.setAddress(settings.TCPIP_Address);
        device.TCPIP.setPort(settings.TCPIP_Port);
    } else {
        device.setCommunicationType(TCommunicationType::ct_RS232);
        device.RS232.baudRate = settings.BaudRate;
        device.RS232.port = settings.ComPort;
    }
    try {
        return device.connector()->openConnection();
    } catch (const ConnectorError&) {
        return err::deviceNotConnected;
    }
}

int Connection::read_DeviceInfo90() {
    const TFiscalDevice& device = dm_.FiscalDevice1;
    state_.valuesOf90 = {};
    QString answer;
    const int code = commands_.send_Command(cmd::deviceInformation, "1\t", answer);
    if (code != err::none && !isFull(device.dd.LowLevel))
        return code;
    state_.valuesOf90 = informationIn(device.answerFieldsList);
    return err::none;
}

int Connection::check_DeviceStatus() {
    QString answer;
    return commands_.send_Command(cmd::readStatus, {}, answer);
}

int Connection::read_FiscalMemoryNumber() {
    TFiscalDevice& device = dm_.FiscalDevice1;
    dm_.settings.Connected.toDevice = true;
    QString answer;
    const int code = commands_.execute(cmd::deviceVariable, "FMnumber\t\t\t", answer);
    if (code == err::none && device.answerFieldsList.size() > 1) {
        device.dd.i90.set_FiscalMemoryNumber(device.answerFieldsList[1]);
        state_.valuesOf90.fiscalMemoryNumber = device.dd.i90.FiscalMemoryNumber;
    }
    return code;
}

/// Another object of the engine may have reached the same device by another address or transport. A device
/// without a serial number, as one in its factory state, is held by its fiscal-memory number alone; one that
/// reports neither can't be told from another such, so one of those is open at a time.
int Connection::hold_Device() {
    const T90& information = state_.valuesOf90;
    if (dm_.FiscalDevice1.connector()->holdDevice(information.serialNumber, information.fiscalMemoryNumber))
        return err::none;
    const QString device = !information.serialNumber.isEmpty()         ? information.serialNumber
                           : !information.fiscalMemoryNumber.isEmpty() ? information.fiscalMemoryNumber
                                                                       : QString("without numbers");
    qWarning("Device %s is open to another object of this program", qUtf8Printable(device));
    return err::deviceNotConnected;
}

void Connection::finish_OpenConnection() {
    state_.logIsPossible = true;
    if (dm_.settings.SaveSettings_AfterOpenConnection)
        dm_.save_Settings();
    // Settings that can't be saved are no failure of the connection.
    dm_.storeCode(err::none);
    events_.afterOpenConnection();
}

void Connection::close() {
    closePorts();
    if (!opening_)
        events_.afterCloseConnection();
}

void Connection::closePorts() {
    TFiscalDevice& device = dm_.FiscalDevice1;
    for (Connector* connector : std::initializer_list<Connector*>{&device.RS232, &device.TCPIP}) {
        if (connector->isOpen())
            connector->closeConnection();
    }
    dm_.settings.Connected.toDevice = false;
}

bool Connection::probe() {
    bool& connected = dm_.settings.Connected.toDevice;
    // A sink that asks from inside an event must not disturb what is under way.
    if (probing_)
        return dm_.portIsOpen();
    if (opening_ || dm_.FiscalDevice1.busy())
        return connected && dm_.portIsOpen();

    const QScopedValueRollback probing(probing_, true);
    connected = false;
    Connector* connector = dm_.FiscalDevice1.connector();
    const bool answers =
        connector && connector->Active() &&
        (!dm_.settings.CheckDeviceStatusOnCheckConnection || check_DeviceStatus() == err::none);
    // A sink may have closed the port meanwhile.
    connected = answers && dm_.portIsOpen();
    if (!connected)
        dm_.storeCode(err::deviceNotConnected);
    return connected;
}

int Connection::check_Connection() {
    const bool connected = dm_.settings.Connected.toDevice;
    if (connected && dm_.portIsOpen())
        return err::none;
    const int code = connected ? err::inputOutput : err::deviceNotConnected;
    events_.fire_OnError_AndLog(code, {});
    return code;
}

} // namespace vexo
