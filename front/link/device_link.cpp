#include "front/link/device_link.h"

#include "common/error_codes.h"
#include "front/core/action_runner.h"
#include "front/core/errors.h"

namespace vexo::front {
namespace {

constexpr int statusBitsIntervalMs = 100;
constexpr const char* engineLostMessage =
    "The connection to the driver was lost. Please disconnect and connect again.";

/// Codes of a connection that is closed or that the device has dropped. The engine sends nothing for them,
/// but the call that first met the drop, whatever its code, may have reached the device.
bool isDrop(int code) {
    return code == err::inputOutput || code == err::deviceNotConnected;
}

QString indexField(std::optional<int> index) {
    return index ? QString::number(*index) : QString();
}

/// Asks about all 64 bits without waiting for each reply.
template <typename Value>
QList<Value> askEachBit(client::TCFD_VEXO& engine,
                        client::Reply<Value> (client::Pipeline::*member)(quint8, quint8)) {
    client::Pipeline calls(engine);
    std::vector<client::Reply<Value>> replies;
    for (quint8 byte = 0; byte < 8; ++byte)
        for (quint8 bit = 0; bit < 8; ++bit)
            replies.push_back((calls.*member)(byte, bit));
    QList<Value> values;
    for (const client::Reply<Value>& reply : replies)
        values.append(reply.value());
    return values;
}

} // namespace

DeviceLink::DeviceLink(ActionRunner& actions, const TErrorMessages& errMsg)
    : actions_(actions), errMsg_(errMsg) {
    // Safe because every call is made inside an action, which lets through only what may interrupt it.
    CSFP_ROU.acceptsUserInput = true;
    sinceStatusBits_.start();
    handleEngineEvents();
    connect(&actions, &ActionRunner::stopRequested, this, &DeviceLink::cancelEngineLoop);
    connect(&actions, &ActionRunner::engineFailed, this, [this] { StatusUpdate(engineFailure()); });
    connect(&actions, &ActionRunner::finishing, this, &DeviceLink::refreshStatusBoxes);
    connect(&actions, &ActionRunner::finishing, this, [this] { holdingBack_ = false; });
}

Answer DeviceLink::execute(Command command, const QStringList& fields) {
    const QString input = joinFields(fields);
    QString output;
    Answer answer = call([&] { return CSFP_ROU.execute_Command(static_cast<int>(command), input, output); });
    answer.text = output;
    return answer;
}

Answer DeviceLink::readParameter(const QString& name, std::optional<int> index) {
    return execute(Command::Parameter, {name, indexField(index), {}});
}

Answer DeviceLink::writeParameter(const QString& name, std::optional<int> index, const QString& value) {
    return execute(Command::Parameter, {name, indexField(index), isSentEmpty(value) ? " " : value});
}

Answer DeviceLink::call(const std::function<int()>& member) {
    return StatusUpdate(attempt(member));
}

Answer DeviceLink::attempt(const std::function<int()>& member) {
    // A call would attach again, but to an object that has no connection to the device.
    if (!CSFP_ROU.isAttached())
        return engineFailure();
    // The device may be reachable again, and must not get the rest of an action that the user was told has
    // failed.
    if (holdingBack_)
        return {.code = err::deviceNotConnected,
                .message = CSFP_ROU.get_ErrorMessageByCode(err::deviceNotConnected),
                .heldBack = true};
    Answer answer;
    try {
        answer.code = member();
        statusBitsStale_ = true;
        if (!answer)
            answer.message = CSFP_ROU.get_ErrorMessageByCode(answer.code);
        lost_ = !answer && !answer.isRefusal() && (isDrop(answer.code) || !CSFP_ROU.connected_ToDevice());
        if (lost_ && reopens_)
            reopen(answer);
    } catch (const client::CallError& error) {
        answer = CSFP_ROU.isAttached() ? Answer{.code = err::general, .message = error.message()}
                                       : engineFailure();
    }
    if (sinceStatusBits_.hasExpired(statusBitsIntervalMs))
        refreshStatusBoxes();
    return answer;
}

Answer DeviceLink::open(const Transport& transport) {
    transport_ = transport;
    applyTransport();
    Answer answer = attempt([this] { return CSFP_ROU.open_Connection(); });
    // The engine gives the same code for a port or address that is in use as for one that isn't there.
    if (answer.code == err::deviceNotConnected && !answer.heldBack)
        answer.message += "\r\n" + (transport.protocol == client::TTransportProtocol::ctc_TCPIP
                                        ? errMsg_.msg_CheckDeviceAddress
                                        : errMsg_.msg_DeviceInUse);
    return StatusUpdate(answer);
}

void DeviceLink::applyTransport() {
    CSFP_ROU.set_TransportType(transport_.protocol);
    if (transport_.protocol == client::TTransportProtocol::ctc_TCPIP)
        CSFP_ROU.set_TCPIP(transport_.address, transport_.port);
    else
        CSFP_ROU.set_RS232(transport_.comPort, transport_.baudRate);
}

void DeviceLink::reopen(Answer& dropped) {
    holdingBack_ = actions_.isBusy();
    // Not through `call`: the user hears of the drop once, in the message of the call that met it.
    applyTransport();
    dropped.reopened = CSFP_ROU.open_Connection() == err::none;
    if (dropped.reopened)
        dropped.message += "\r\n" + errMsg_.msg_ConnectedAgain;
}

Answer DeviceLink::StatusUpdate(Answer answer) {
    // The message of the drop that held the call back stays in view.
    if (answer.heldBack)
        return answer;
    if (answer)
        showStatus({});
    else
        showFailure(answer.message);
    return answer;
}

void DeviceLink::showFailure(const QString& message) {
    showStatus(message);
    Q_EMIT callFailed(message);
}

Answer DeviceLink::engineFailure() {
    lost_ = !CSFP_ROU.isAttached();
    // An operation that the engine took with it never reports its end.
    Q_EMIT firstProgress.completed();
    Q_EMIT secondProgress.completed();
    return {.code = err::general,
            .message = lost_ ? engineLostMessage : "The driver could not carry out the operation."};
}

StatusBits DeviceLink::statusBits() {
    if (!statusBitsStale_)
        return statusBits_;
    if (!CSFP_ROU.isAttached())
        throw client::CallError({}, engineLostMessage);
    const QList<bool> states = askEachBit(CSFP_ROU, &client::Pipeline::get_SBit_State);
    for (qsizetype position = 0; position < states.size(); ++position)
        statusBits_[position] = states[position];
    statusBitsStale_ = false;
    Q_EMIT statusBitsChanged(statusBits_);
    return statusBits_;
}

void DeviceLink::refreshStatusBoxes() {
    try {
        if (CSFP_ROU.isAttached())
            statusBits();
    } catch (const client::CallError& error) {
        logError(exceptionText("refreshStatusBoxes", error.message()));
    }
    sinceStatusBits_.start();
}

QStringList DeviceLink::statusBitDescriptions() {
    return askEachBit(CSFP_ROU, &client::Pipeline::get_SBit_Description);
}

Answer DeviceLink::identify() {
    Answer answer = execute(Command::DeviceInfo, {QString()});
    if (answer) {
        model_ = CSFP_ROU.device_Model();
        traits_ =
            traitsOf(model_).value_or(ModelTraits{.maxPlu = traits_.maxPlu, .maxKeys = traits_.maxKeys});
    }
    return answer;
}

void DeviceLink::close() {
    try {
        if (CSFP_ROU.isAttached())
            CSFP_ROU.close_Connection();
    } catch (const client::CallError&) {
        // An engine that is gone has closed the port too.
    }
    CSFP_ROU.Disconnect();
    statusBitsStale_ = false;
    reopens_ = false;
}

void DeviceLink::handleEngineEvents() {
    follow(firstProgress, CSFP_ROU.OnFirstProgress_Init, CSFP_ROU.OnFirstProgress_Loop,
           CSFP_ROU.OnFirstProgress_Complete);
    follow(secondProgress, CSFP_ROU.OnSecondProgress_Init, CSFP_ROU.OnSecondProgress_Loop,
           CSFP_ROU.OnSecondProgress_Complete);
    CSFP_ROU.OnJETextData = [this](const QString& text) { Q_EMIT journalLine(text); };
}

void DeviceLink::follow(Progress& progress, std::function<void(int, int, int)>& init,
                        std::function<void(int)>& loop, std::function<void()>& complete) {
    init = [this, &progress](int minimum, int maximum, int position) {
        Q_EMIT progress.started(minimum, maximum, position);
        // A loop forgets, as it starts, a Stop that came just before it.
        if (actions_.isStopRequested())
            cancelEngineLoop();
    };
    loop = [&progress](int position) { Q_EMIT progress.moved(position); };
    complete = [&progress] { Q_EMIT progress.completed(); };
}

void DeviceLink::cancelEngineLoop() {
    // The reply is not awaited: the engine reads this call only when the running one next fires an event.
    if (CSFP_ROU.isAttached())
        static_cast<void>(client::Pipeline(CSFP_ROU).cancel_Loop());
}

} // namespace vexo::front
