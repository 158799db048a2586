#include "device/link/arbiter.h"
#include "tests/support/testing.h"

#include <optional>

namespace vexo::test {
namespace {

using Side = Arbiter::Side;
using Writing = Arbiter::Writing;
using namespace std::chrono_literals;

/// Writes a frame that the test counts.
struct Frames {
    Writing write(Arbiter::Turn& turn, bool earlierMayHaveRun) {
        return turn.write(
            earlierMayHaveRun, [] {}, [this] { return ++written > 0; });
    }

    int written = 0;
};

// Each case leaves no turn behind, so that the next one starts from rest.
TEST(Arbiter, ATurnIsCrossedOnlyWhereAnotherObjectsFrameMayHaveComeBetween) {
    Frames frames;
    {
        SCOPED_TRACE("turns one after the other");
        std::optional<Arbiter::Turn> opening(std::in_place, Side::Opening, 0ms);
        EXPECT_EQ(frames.write(*opening, false), Writing::Written);
        EXPECT_EQ(frames.write(*opening, true), Writing::Written) << "its own frames cross nothing";
        opening.reset();
        Arbiter::Turn held(Side::Held, 0ms);
        const Arbiter::Turn otherHeld(Side::Held, 0ms);
        EXPECT_FALSE(held.crossed()) << "the holders of two devices go together";
        EXPECT_FALSE(otherHeld.crossed());
        EXPECT_EQ(frames.write(held, true), Writing::Written);
    }
    {
        SCOPED_TRACE("an opening's frame answered before a held exchange began");
        Arbiter::Turn opening(Side::Opening, 0ms);
        frames.write(opening, false);
        opening.answered();
        Arbiter::Turn held(Side::Held, 0ms);
        EXPECT_FALSE(held.crossed());
        EXPECT_EQ(frames.write(held, true), Writing::Written);
    }
    {
        SCOPED_TRACE("an opening that waited no longer for a held exchange");
        Arbiter::Turn held(Side::Held, 0ms);
        Arbiter::Turn opening(Side::Opening, 0ms);
        EXPECT_FALSE(held.crossed()) << "before the opening's frame";
        EXPECT_EQ(frames.write(opening, false), Writing::Written);
        EXPECT_TRUE(opening.crossed());
        EXPECT_TRUE(held.crossed());
        const int before = frames.written;
        EXPECT_EQ(frames.write(held, true), Writing::Withheld);
        EXPECT_EQ(frames.write(opening, true), Writing::Withheld);
        EXPECT_EQ(frames.written, before);
        EXPECT_EQ(frames.write(held, false), Writing::Written) << "a frame new to the device anyway";
        opening.answered();
        const Arbiter::Turn laterHeld(Side::Held, 0ms);
        EXPECT_FALSE(laterHeld.crossed()) << "the opening's frame has been answered";
    }
    {
        SCOPED_TRACE("a held exchange that began while an opening's frame went unanswered");
        Arbiter::Turn opening(Side::Opening, 0ms);
        frames.write(opening, false);
        const Arbiter::Turn held(Side::Held, 0ms);
        EXPECT_TRUE(held.crossed());
        EXPECT_TRUE(opening.crossed());
        const Arbiter::Turn laterHeld(Side::Held, 0ms);
        EXPECT_TRUE(laterHeld.crossed()) << "the opening's frame is still on its way";
    }
    {
        SCOPED_TRACE("an opening that waited no longer for another");
        Arbiter::Turn first(Side::Opening, 0ms);
        frames.write(first, false);
        first.answered();
        Arbiter::Turn second(Side::Opening, 0ms);
        frames.write(second, false);
        EXPECT_TRUE(first.crossed());
        EXPECT_FALSE(second.crossed()) << "the first one's frame was answered";
    }
    Arbiter::Turn afterwards(Side::Opening, 0ms);
    frames.write(afterwards, false);
    EXPECT_FALSE(afterwards.crossed());
}

} // namespace
} // namespace vexo::test
