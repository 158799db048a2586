#include "tests/simulator/simulator.h"

#include "platform/port_names.h"
#include "tests/simulator/commands/dispatch.h"
#include "tests/simulator/link/tcp_server.h"
#include "tests/simulator/link/terminal.h"
#include "tests/simulator/responder.h"

#include <atomic>
#include <stdexcept>

namespace vexo::sim {
namespace {

void carryOut(DeviceState& state, const QList<Request>& requests) {
    for (const Request& request : requests) {
        const QString answer = dispatch(state, request, FrameFormat::Type2).text;
        if (!answer.startsWith("0\t"))
            throw std::runtime_error(
                QString("Command %1 answered %2").arg(request.command).arg(answer).toStdString());
    }
}

/// Two simulated devices are two devices, as the engine tells them apart.
QString nextSerialNumber() {
    static std::atomic<int> made = 0;
    return QString("VX%1").arg(++made, 10, 10, QChar('0'));
}

} // namespace

Simulator::Simulator(const QString& model, FrameFormat format)
    : responder_(std::make_unique<Responder>(modelNamed(model), format)) {
    setParameter("IDnumber", nextSerialNumber());
}

Simulator::~Simulator() = default;

quint16 Simulator::listen(quint16 port) {
    const std::lock_guard lock(linksMutex_);
    if (!server_ || (port != 0 && port != port_)) {
        server_ = std::make_unique<TcpServer>(*responder_, port != 0 ? port : port_);
        port_ = server_->port();
    }
    return port_;
}

Terminal& Simulator::terminal() {
    if (!terminal_)
        terminal_ = std::make_unique<Terminal>(*responder_);
    return *terminal_;
}

QString Simulator::openTerminal() {
    const std::lock_guard lock(linksMutex_);
    return terminal().path();
}

QString Simulator::linkAsComPort(int number) {
    const std::lock_guard lock(linksMutex_);
    const QString link = portLinksFolder() + "/COM" + QString::number(number);
    terminal().linkAs(link);
    return link;
}

void Simulator::hangUp() {
    const std::lock_guard lock(linksMutex_);
    if (server_)
        server_->hangUp();
    if (terminal_)
        terminal_->hangUp();
}

void Simulator::unplug() {
    const std::lock_guard lock(linksMutex_);
    server_.reset();
    terminal_.reset();
}

int Simulator::connections() const {
    const std::lock_guard lock(linksMutex_);
    return server_ ? server_->accepted() : 0;
}

RuleBuilder Simulator::next(int command) {
    return every(command).times(1);
}

RuleBuilder Simulator::every(int command) {
    return {*responder_, {.command = command}};
}

void Simulator::setRandomFaults(const RandomFaults& faults) {
    responder_->setRandomFaults(faults);
}

void Simulator::clearRules() {
    responder_->clearRules();
}

void Simulator::setBaudRate(int baudRate) {
    const std::lock_guard lock(responder_->mutex);
    responder_->baudRate = baudRate;
}

QList<Request> Simulator::requests() const {
    const std::lock_guard lock(responder_->mutex);
    return responder_->requests;
}

QList<int> Simulator::commands() const {
    QList<int> commands;
    for (const QList<Request> all = requests(); const Request& request : all)
        commands += request.command;
    return commands;
}

QStringList Simulator::texts(int command) const {
    QStringList texts;
    for (const QList<Request> all = requests(); const Request& request : all) {
        if (request.command == command)
            texts += request.text;
    }
    return texts;
}

QList<QByteArray> Simulator::frames() const {
    const std::lock_guard lock(responder_->mutex);
    return responder_->frames;
}

void Simulator::clearRecords() {
    const std::lock_guard lock(responder_->mutex);
    responder_->requests.clear();
    responder_->frames.clear();
}

void Simulator::setRecording(bool on) {
    const std::lock_guard lock(responder_->mutex);
    responder_->recording = on;
}

void Simulator::setOnExecuted(std::function<void(const DeviceState&)> handler) {
    const std::lock_guard lock(responder_->mutex);
    responder_->onExecuted = std::move(handler);
}

LockedState Simulator::state() const {
    return {responder_->state, responder_->mutex};
}

QString Simulator::parameter(const QString& name, int index) const {
    return state()->parameters.text(name, index);
}

void Simulator::setParameter(const QString& name, const QString& value, int index) {
    state()->parameters.set(name, value, index);
}

void Simulator::setStatusBit(int byte, int bit, bool on) {
    state()->force({byte, bit}, on);
}

QString Simulator::paper() const {
    const QStringList lines = state()->paper;
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

QString Simulator::execute(int command, const QString& text) {
    return dispatch(*state(), {command, text}, FrameFormat::Type2).text;
}

void Simulator::sell(const QString& name, const QString& price) {
    const LockedState device = state();
    const bool exchanges = device->model.kind == ModelKind::ExchangePrinter;
    carryOut(*device, {{48, "1\t" + device->parameters.text("OperPasw") + "\t1\t"},
                       {49, name + (exchanges ? "\t1\t1\t" : "\t1\t") + price + '\t'},
                       {53},
                       {56}});
}

void Simulator::closeDay() {
    carryOut(*state(), {{69, "Z\t"}});
}

} // namespace vexo::sim
