// A simulated fiscal device for tests. It serves on threads of its own, so a test may make blocking
// calls against it, and every member may be called from any thread.
//
//     sim::Simulator device("KT-71");
//     const quint16 port = device.listen();                 // or device.linkAsComPort(1)
//     device.next(49).after(2).refuse(-111005);             // the third sale
//     device.next(56).fail(sim::Fault::Damaged);            // the engine's repeat gets a sound answer
//     device.every(255).containing("FMnumber").answer("0\t../x\t");
//     ...
//     EXPECT_EQ(device.texts(53), QStringList{"0\t5.00\t"});
//     EXPECT_EQ(device.state()->day.total(), 500);
#pragma once

#include "tests/simulator/link/frame_codec.h"
#include "tests/simulator/request.h"
#include "tests/simulator/rules.h"
#include "tests/simulator/state/device_state.h"

#include <memory>
#include <mutex>

namespace vexo::sim {

class Responder;
class TcpServer;
class Terminal;

/// The device's state, locked for as long as this object lives: the device answers nothing meanwhile.
class LockedState {
public:
    LockedState(DeviceState& state, std::recursive_mutex& mutex) : lock_(mutex), state_(state) {}
    DeviceState* operator->() const { return &state_; }
    DeviceState& operator*() const { return state_; }

private:
    std::unique_lock<std::recursive_mutex> lock_;
    DeviceState& state_;
};

class Simulator {
public:
    /// A fiscalized device with no sales, articles or documents, and a serial number that no other simulated
    /// device of the process has. Throws for a name not in `models()`.
    explicit Simulator(const QString& model = "NS-22", FrameFormat format = FrameFormat::Type2);
    ~Simulator();

    /// Serves TCP on 127.0.0.1, and on ::1 where the machine has it, and returns the port. With 0 that is the
    /// port used before, else any free one.
    quint16 listen(quint16 port = 0);
    /// Serves a pseudo-terminal and returns its device file, which changes with every hang-up.
    QString openTerminal();
    /// Makes the pseudo-terminal the engine's port COM `number` and returns the link's path.
    QString linkAsComPort(int number);
    /// Drops every connection now; a new one succeeds. Not for a handler, which would wait for itself.
    void hangUp();
    /// Drops every connection and takes no more until told to serve again. The state stays.
    void unplug();
    /// The TCP connections that the network port has taken since it began to serve.
    int connections() const;

    /// A rule for the next request with this command, or for every one. Of several the newest holds.
    RuleBuilder next(int command = anyCommand);
    RuleBuilder every(int command = anyCommand);
    void setRandomFaults(const RandomFaults& faults);
    /// Forgets all rules and ends the random faults.
    void clearRules();
    /// Takes as long over each exchange as a serial line of this speed would; 0 for no pacing.
    void setBaudRate(int baudRate);

    /// What the device took up, in order: refused requests too, but no repeated or unheard frame.
    QList<Request> requests() const;
    QList<int> commands() const;
    QStringList texts(int command) const;
    /// Every frame that arrived, repeats included.
    QList<QByteArray> frames() const;
    void clearRecords();
    void setRecording(bool on);
    /// Called on the device's thread with its state locked, after each request that it executed and before
    /// the answer leaves, as a device records what it did before it answers.
    void setOnExecuted(std::function<void(const DeviceState&)> handler);

    LockedState state() const;
    QString parameter(const QString& name, int index = 0) const;
    void setParameter(const QString& name, const QString& value, int index = 0);
    /// Forces a bit of every later answer. Commands still run as they would without it.
    void setStatusBit(int byte, int bit, bool on = true);
    /// Everything printed, each line ending in LF.
    QString paper() const;

    /// Runs a command as if at the device's own keyboard, past the rules and records; returns the answer.
    QString execute(int command, const QString& text = {});
    /// Prints a whole receipt of one item in VAT group A, paid in cash. Throws when it is refused.
    void sell(const QString& name, const QString& price);
    /// Prints a Z report. Throws when it is refused.
    void closeDay();

private:
    Terminal& terminal();

    std::unique_ptr<Responder> responder_;
    mutable std::mutex linksMutex_;
    std::unique_ptr<TcpServer> server_;
    std::unique_ptr<Terminal> terminal_;
    quint16 port_ = 0;
};

} // namespace vexo::sim
