#include "tests/rig/rig.h"

namespace vexo::test {
namespace {

void require(int code, const std::string& member) {
    if (code != 0)
        throw std::runtime_error(member + " returned " + std::to_string(code));
}

void open(client::TCFD_VEXO& engine, sim::Simulator& device) {
    require(engine.open_Connection(), "open_Connection");
    device.clearRecords();
}

} // namespace

void connectOverTcp(client::TCFD_VEXO& engine, sim::Simulator& device) {
    require(engine.set_TCPIP("127.0.0.1", device.listen()), "set_TCPIP");
    open(engine, device);
}

void Rig::connectOverTcp() {
    test::connectOverTcp(engine, device);
}

void Rig::connectOverSerial() {
    device.linkAsComPort(1);
    require(engine.set_RS232(1, 115200), "set_RS232");
    open(engine, device);
}

int Rig::command(int number, const QString& input) {
    QString answer;
    return engine.execute_Command(number, input, answer);
}

} // namespace vexo::test
