#include "device/link/arbiter.h"
#include "tests/support/testing.h"

#include <optional>

namespace vexo::test {
namespace {

using Side = Arbiter::Side;
using namespace std::chrono_literals;

// Each case leaves no turn behind, so that the next one starts from rest.
TEST(Arbiter, ATurnIsCrossedOnlyWhereAnotherObjectsFrameMayHaveComeBetween) {
    {
        SCOPED_TRACE("turns one after the other");
        std::optional<Arbiter::Turn> opening(std::in_place, Side::Opening, 0ms);
        EXPECT_FALSE(opening->crossed());
        opening.reset();
        const Arbiter::Turn held(Side::Held, 0ms);
        const Arbiter::Turn otherHeld(Side::Held, 0ms);
        EXPECT_FALSE(held.crossed()) << "the holders of two devices go together";
        EXPECT_FALSE(otherHeld.crossed());
    }
    {
        SCOPED_TRACE("an opening that waited no longer");
        const Arbiter::Turn held(Side::Held, 0ms);
        const Arbiter::Turn opening(Side::Opening, 0ms);
        EXPECT_TRUE(opening.crossed());
        EXPECT_TRUE(held.crossed());
        const Arbiter::Turn laterHeld(Side::Held, 0ms);
        EXPECT_TRUE(laterHeld.crossed()) << "the opening's frame is still on its way";
    }
    {
        SCOPED_TRACE("a held exchange that waited no longer");
        const Arbiter::Turn opening(Side::Opening, 0ms);
        const Arbiter::Turn held(Side::Held, 0ms);
        EXPECT_TRUE(held.crossed());
        EXPECT_TRUE(opening.crossed());
    }
    const Arbiter::Turn afterwards(Side::Opening, 0ms);
    EXPECT_FALSE(afterwards.crossed());
}

} // namespace
} // namespace vexo::test
