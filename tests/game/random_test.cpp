/*
 * Draws numbers at clock readings the test sets and checks that a draw follows from the second and
 * millisecond alone. HeadlessSystem holds the starting time, and RunInProgram runs the calls to
 * Random in a program on that system. One table pairs readings with expected draws; the last test
 * moves the virtual clock while its program runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/Random.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"

namespace {

// A UTC reading at second s and millisecond ms of some minute, far from 1970.
std::int64_t Reading(int second, int millisecond) {
    // The base is a whole number of minutes since 1970, so Reading(5, 250) is exactly 5.250 s into
    // a minute.
    return 1'700'000'040'000 + second * 1000 + millisecond;
}

struct DrawCase {
    int second;
    int millisecond;
    std::uint32_t n;
    // True adds one to the draw: the value 28825 of 100 gives 25 from 0 and 26 from 1.
    bool oneBased;
    std::uint32_t expected;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "at " << c.second << " s " << c.millisecond << " ms, of " << c.n
        << (c.oneBased ? " from 1" : " from 0");
}

// gtest refuses duplicate names; FromOne keeps At5s250msOf100 apart from its one-based twin.
std::string DrawName(const testing::TestParamInfo<DrawCase>& info) {
    const DrawCase& c = info.param;
    return "At" + std::to_string(c.second) + "s" + std::to_string(c.millisecond) + "msOf" +
           std::to_string(c.n) + (c.oneBased ? "FromOne" : "");
}

class RandomTest : public testing::TestWithParam<DrawCase> {};

TEST_P(RandomTest, DependsOnlyOnTheClockReading) {
    const DrawCase& c = GetParam();
    HeadlessSystem system(Reading(c.second, c.millisecond));
    std::uint32_t first = 0;
    std::uint32_t again = 0;
    RunInProgram(system, [&] {
        first = Random(c.n, c.oneBased);
        // The first draw leaves no state behind that would change the second.
        again = Random(c.n, c.oneBased);
    });
    EXPECT_EQ(first, c.expected);
    EXPECT_EQ(again, c.expected);
}

// Second 5, millisecond 250: seed 6 x 251 = 1506, value 28825. Second 0, millisecond 0:
// seed 1, value 16838. Second 59, millisecond 999: seed 60000.
INSTANTIATE_TEST_SUITE_P(
    Draws, RandomTest,
    testing::Values(DrawCase{5, 250, 100, false, 25}, DrawCase{5, 250, 3, false, 1},
                    DrawCase{5, 250, 9, false, 7}, DrawCase{5, 250, 3500, false, 825},
                    DrawCase{5, 250, 905, false, 770}, DrawCase{5, 250, 628, false, 565},
                    DrawCase{5, 250, 100, true, 26}, DrawCase{0, 0, 32768, false, 16838},
                    DrawCase{0, 0, 1u << 31, false, 16838}, DrawCase{59, 999, 32768, false, 28173},
                    DrawCase{5, 250, 1, false, 0}, DrawCase{5, 250, 0, false, 0},
                    DrawCase{5, 250, 0, true, 1}),
    DrawName);

TEST(RandomClockTest, AMinuteLaterGivesTheSameDrawAndAMillisecondLaterAnother) {
    HeadlessSystem system(Reading(5, 250));
    std::uint32_t now = 0;
    std::uint32_t minuteLater = 0;
    std::uint32_t msLater = 0;
    RunInProgram(system, [&] {
        now = Random(32768);
        system.VirtualClock().AdvanceTo(1);
        msLater = Random(32768);
        // AdvanceTo takes the time since the start, not a step, so this is again second 5,
        // millisecond 250.
        system.VirtualClock().AdvanceTo(60'000);
        minuteLater = Random(32768);
    });
    EXPECT_EQ(now, 28825u);
    EXPECT_EQ(minuteLater, now);
    EXPECT_NE(msLater, now);
}

}  // namespace
