// The simulated device as a program of its own, which a test can freeze, kill and start again as a cashier's
// device would stop, lose power and come back.
#pragma once

#include <QProcess>
#include <QStringList>

namespace vexo::test {

/// A running vexo-simulator, ended with the test.
class SimulatorProgram {
public:
    explicit SimulatorProgram(const QStringList& arguments);
    ~SimulatorProgram();
    Q_DISABLE_COPY_MOVE(SimulatorProgram)

    /// The TCP port of its ready line.
    quint16 port() const { return ready_.section(':', -1).toUShort(); }
    /// Sends the program a signal; after SIGSTOP and SIGCONT, once the program has stopped or goes on.
    void signal(int number) const;
    /// Ends the program, also a frozen one, and waits until it has written all that it prints.
    void end();

private:
    QProcess program_;
    QString ready_;
};

} // namespace vexo::test
