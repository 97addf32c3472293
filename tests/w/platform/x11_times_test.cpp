// X times are a 32-bit millisecond clock that wraps after 49 days: the later of two is
// the one less than half the circle ahead, whichever is the larger number.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "w/platform/x11/WX11UserTime.h"

TEST(X11TimesTest, TheLaterOfTwoTimesIsTheOneAheadOnTheCircle) {
    struct Case {
        std::uint32_t a;
        std::uint32_t b;
        std::uint32_t later;
    };
    const std::vector<Case> cases = {
        {1000, 2000, 2000},
        {2000, 1000, 2000},
        {5, 5, 5},
        // Just after the wrap: a small number is later than one near the end.
        {0xFFFFFF00u, 0x10u, 0x10u},
        {0x10u, 0xFFFFFF00u, 0x10u},
        // Half the circle apart less one: still ahead.
        {0, 0x7FFFFFFFu, 0x7FFFFFFFu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WX11LaterTime(c.a, c.b), c.later) << c.a << " " << c.b;
}
