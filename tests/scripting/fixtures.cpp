#include "tests/scripting/fixtures.h"

#include "models/model_classes.h"
#include "platform/formats.h"

namespace vexo::test {

ConnectedDevice::ConnectedDevice(TPacketFormat format)
    : simulator("NS-22",
                format == TPacketFormat::protocol_Type2 ? sim::FrameFormat::Type2 : sim::FrameFormat::Type1) {
    device.Misc = &misc;
    device.errContainer = &errors;
    TROU_NS22().setfCore(&device);
    device.dd.LowLevel.setProtocolType(format);
    device.resetDelimiters();
    device.firstCommand = false;
    device.setCommunicationType(TCommunicationType::ct_TCPIP);
    device.TCPIP.setPort(simulator.listen());
    device.TCPIP.exitByTimeValue = 60'000;
    EXPECT_EQ(device.TCPIP.openConnection(), err::none);
}

ConnectedDevice::~ConnectedDevice() {
    setFormatSettings({});
}

QStringList ConnectedDevice::sent() const {
    QStringList commands;
    for (const sim::Request& request : simulator.requests())
        commands.append(QString::number(request.command) + ',' + request.text);
    return commands;
}

void ConnectedDevice::runOutOfPaper() {
    device.dd.LowLevel.set_sBytesCheckingForAll(2, 0, true);
    simulator.setStatusBit(2, 0);
}

ScriptFixture::ScriptFixture()
    : presenter_([this](const MessageBox& box) {
          boxes.append(box);
          output.append(box.text);
          return box.buttons == MessageBox::Buttons::Ok ? MessageBox::Answer::Ok : answer;
      }) {
    engine.fiscalDevice = &device;
    engine.misc = &misc;
    engine.eContainer = &errors;
    engine.OnPrintValue = [this](int, const QString& text) { output.append(text); };
    engine.now = [] { return QDateTime({2024, 3, 5}, {9, 7, 3}); };
    engine.sleep = [](std::chrono::milliseconds) {};
}

int ScriptFixture::run(QString rows) {
    output.clear();
    boxes.clear();
    simulator.clearRecords();
    setFormatSettings({});
    engine.stopOnError = true;
    engine.interruptExecution = false;
    const bool succeeded = engine.execute_Scrypt(rows.replace('|', '\n'));
    EXPECT_EQ(succeeded, errors.LastErrorCode() == err::none) << rows;
    return errors.LastErrorCode();
}

} // namespace vexo::test
