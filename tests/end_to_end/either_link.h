// A connected system for tests that run once over TCP and once over a serial port.
#pragma once

#include "tests/rig/rig.h"
#include "tests/support/testing.h"

namespace vexo::test {

enum class Link { Tcp, Serial };

inline void PrintTo(Link link, std::ostream* out) {
    *out << (link == Link::Tcp ? "Tcp" : "Serial");
}

inline auto bothLinks() {
    return testing::Values(Link::Tcp, Link::Serial);
}

struct EitherLink : testing::TestWithParam<Link>, Rig {
    EitherLink() { connect(); }

    /// Also plugs the device in.
    void connect() { GetParam() == Link::Tcp ? connectOverTcp() : connectOverSerial(); }
};

} // namespace vexo::test
