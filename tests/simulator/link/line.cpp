#include "tests/simulator/link/line.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <span>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace vexo::sim {
namespace {

bool mayRetry() {
    return errno == EAGAIN || errno == EINTR;
}

Line::Arrival now() {
    return std::chrono::system_clock::now().time_since_epoch();
}

/// Receives into `buffer`, and gives when the system took in the last of the bytes, where the socket records
/// it, or else now.
ssize_t receive(int socket, std::span<char> buffer, int flags, Line::Arrival& arrival) {
    iovec data{buffer.data(), buffer.size()};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(timespec))> control{};
    msghdr message{
        .msg_iov = &data, .msg_iovlen = 1, .msg_control = control.data(), .msg_controllen = control.size()};
    const ssize_t count = ::recvmsg(socket, &message, flags);
    arrival = now();
    if (count <= 0)
        return count;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMPNS) {
            timespec time{};
            std::memcpy(&time, CMSG_DATA(header), sizeof time);
            arrival = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
        }
    }
    return count;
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

bool Line::readAvailable(QByteArray& input, Arrival& arrival) {
    std::array<char, 4096> buffer;
    ssize_t count = 0;
    if (kind_ == Kind::Socket) {
        count = receive(descriptor(), buffer, 0, arrival);
    } else {
        count = ::read(descriptor(), buffer.data(), buffer.size());
        arrival = now();
    }
    if (count > 0) {
        input.append(buffer.data(), count);
        if (onInput)
            onInput();
        return true;
    }
    return count < 0 && mayRetry();
}

std::optional<Line::Arrival> Line::unreadArrival() const {
    std::array<char, 1> byte;
    Arrival arrival{};
    if (kind_ != Kind::Socket || receive(descriptor(), byte, MSG_PEEK | MSG_DONTWAIT, arrival) <= 0)
        return std::nullopt;
    return arrival;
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
