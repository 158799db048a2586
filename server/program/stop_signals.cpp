#include "server/program/stop_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vexo {
namespace {

constexpr std::array stopSignals{SIGTERM, SIGINT, SIGHUP};

// Only what is safe inside a signal handler touches these: the handler writes a byte, and the main thread
// reads it from its event loop.
std::array<int, 2> wakeUp{-1, -1};
volatile std::sig_atomic_t stopping = 0;

void onStopSignal(int number) {
    if (stopping != 0) {
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    stopping = 1;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

bool installHandlers() {
    if (::pipe2(wakeUp.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    for (const int number : stopSignals) {
        struct sigaction action {};
        if (::sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = onStopSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(number, &action, nullptr);
    }
    return true;
}

} // namespace

StopSignals::StopSignals() {
    // The handlers stay for the rest of the process, so that a second signal ends it however far the
    // first got.
    static const bool installed = installHandlers();
    if (!installed)
        return;
    notifier_ = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::readPipe);
}

StopSignals::~StopSignals() = default;

void StopSignals::readPipe() {
    char bytes[16];
    while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
    }
    Q_EMIT received();
}

} // namespace vexo
