#include "tests/end_to_end/simulator_program.h"

#include <QFile>

#include <csignal>
#include <thread>

namespace vexo::test {

SimulatorProgram::SimulatorProgram(const QStringList& arguments) {
    program_.start(VEXO_SIMULATOR, arguments);
    while (!program_.canReadLine() && program_.waitForReadyRead(60'000)) {
    }
    ready_ = QString::fromUtf8(program_.readLine()).trimmed();
}

SimulatorProgram::~SimulatorProgram() {
    end();
}

void SimulatorProgram::end() {
    // A frozen program would not hear the request to end.
    signal(SIGCONT);
    program_.terminate();
    program_.waitForFinished();
}

namespace {

/// The kernel's state of the process, the letter after its name in /proc/PID/stat: 'T' stopped, 'Z' ended
/// and not yet waited for, nothing once it is gone.
char stateOf(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    return name >= 0 && name + 2 < line.size() ? line.at(name + 2) : 0;
}

} // namespace

/// A signal reaches its program some time after kill() returns. A test that freezes a device and then sends
/// it a frame needs it frozen by then, so this returns once the program has stopped or goes on as asked.
void SimulatorProgram::signal(int number) const {
    const qint64 pid = program_.processId();
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), number) != 0 || (number != SIGSTOP && number != SIGCONT))
        return;
    const auto settled = [&] {
        const char state = stateOf(pid);
        return state == 0 || state == 'Z' || (state == 'T') == (number == SIGSTOP);
    };
    while (!settled())
        std::this_thread::yield();
}

} // namespace vexo::test
