// The components of scripting, linked as the engine links them, with a simulated device at the other end.
#pragma once

#include "common/error_container.h"
#include "common/misc.h"
#include "device/fiscal_device.h"
#include "platform/message_box.h"
#include "scripting/script_engine.h"
#include "tests/simulator/simulator.h"
#include "tests/support/testing.h"

namespace vexo::test {

class ConnectedDevice : public ::testing::Test {
protected:
    explicit ConnectedDevice(TPacketFormat format = TPacketFormat::protocol_Type2);
    ~ConnectedDevice() override;

    /// What the device received, each as the command number, a comma and the data.
    QStringList sent() const;
    /// From now on the device executes commands but shows an error in its status.
    void runOutOfPaper();

    sim::Simulator simulator;
    TFDMisc misc;
    TErrContainer errors;
    TFiscalDevice device;
};

class ScriptFixture : public ConnectedDevice {
protected:
    ScriptFixture();

    /// Runs a script whose rows are separated by "|", as if for the first time, and returns its code.
    int run(QString rows);

    TScriptEngine engine;
    /// What "print:var:" rows printed and message boxes showed, in order.
    QStringList output;
    QList<MessageBox> boxes;
    MessageBox::Answer answer = MessageBox::Answer::Yes;

private:
    ScopedMessagePresenter presenter_;
};

} // namespace vexo::test
