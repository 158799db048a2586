#include "tests/simulator/link/line.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace vexo::sim {
namespace {

bool mayRetry() {
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

void checkSystemCall(int result, const char* action) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), action);
}

Descriptor::Descriptor(int descriptor, const char* action) : descriptor_(descriptor) {
    checkSystemCall(descriptor, action);
}

Descriptor::~Descriptor() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

Line::Line(Descriptor descriptor, Kind kind)
    : descriptor_(std::move(descriptor)), cutSignal_(::eventfd(0, EFD_CLOEXEC), "creating an event"),
      kind_(kind) {}

int Line::waitFor(short events) {
    std::array<pollfd, 2> watched{{{descriptor(), events, 0}, {cutSignal_.get(), POLLIN, 0}}};
    while (::poll(watched.data(), watched.size(), -1) < 0 && mayRetry()) {
    }
    return watched[1].revents ? 0 : watched[0].revents;
}

bool Line::waitForInput() {
    return waitFor(POLLIN) != 0;
}

bool Line::read(QByteArray& input) {
    std::array<char, 4096> buffer;
    while (waitForInput()) {
        const ssize_t count = ::read(descriptor(), buffer.data(), buffer.size());
        if (count > 0) {
            input.append(buffer.data(), count);
            if (onInput)
                onInput();
            return true;
        }
        if (count == 0 || !mayRetry())
            break;
    }
    return false;
}

bool Line::write(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t count = kind_ == Kind::Socket
                                  ? ::send(descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                  : ::write(descriptor(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes = bytes.sliced(count);
            continue;
        }
        const int events = mayRetry() ? waitFor(POLLIN | POLLOUT) : 0;
        if (events != POLLOUT)
            return events != 0;
    }
    return true;
}

bool Line::pause(std::chrono::nanoseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    std::array<pollfd, 2> watched{{{descriptor(), POLLRDHUP, 0}, {cutSignal_.get(), POLLIN, 0}}};
    for (; duration.count() > 0; duration = end - std::chrono::steady_clock::now()) {
        const timespec limit{duration.count() / std::nano::den, duration.count() % std::nano::den};
        if (::ppoll(watched.data(), watched.size(), &limit, nullptr) > 0)
            return false;
    }
    return true;
}

void Line::cut() {
    ::eventfd_write(cutSignal_.get(), 1);
}

} // namespace vexo::sim
