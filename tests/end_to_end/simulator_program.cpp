#include "tests/end_to_end/simulator_program.h"

#include <csignal>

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

void SimulatorProgram::signal(int number) const {
    if (const qint64 pid = program_.processId(); pid > 0)
        ::kill(static_cast<pid_t>(pid), number);
}

} // namespace vexo::test
