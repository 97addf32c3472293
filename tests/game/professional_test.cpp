/*
 * Checks professional mode, where a figure to shoot jumps away from the mouse and a figure to
 * spare behaves as usual, and how figures are placed on screens with little or no room. The clock
 * reading fixes which figure comes and where, so exact places can be expected. Steps record
 * rectangles and visibility while the game runs, and the sound requests are examined after Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/GameHarness.h"
#include "w/window/WPictureBox.h"

namespace {

// Professional mode at reading 5.250: the medium figure to shoot, at 770, 565.
TEST(ProfessionalTest, TheFigureToShootFleesEveryMoveCannotBeHitAndStaysTenTimesAsLong) {
    GameHarness h(GameHarness::kMinute);
    h.AppearAt(5250);
    std::vector<WRect> places;
    auto look = [&] { places.push_back(h.spiel.pictb_1->GetRectangle()); };
    h.At(5251, look);
    // Each move lands on the figure where it is then; each reading gives a new place.
    for (std::uint64_t ms : {5300, 5400, 6000, 6100}) {
        // The place is read when the step runs, not when it is scripted, because the previous move
        // has already sent the figure elsewhere.
        h.At(ms, [&] {
            const WRect r = h.spiel.pictb_1->GetRectangle();
            h.MoveMouse(r.x + 1, r.y + 1);
        });
        h.At(ms + 1, look);
    }
    h.At(6200, [&] { h.ClickFigure(); });
    bool visibleAtEnd = false;
    bool goneAfter = false;
    // Ten times the stay time of 600 is 6000, so the figure lasts from 5250 through 11250 and is
    // gone at 11251. Its jumps do not start that time anew.
    h.At(5250 + 6000, [&] { visibleAtEnd = h.spiel.pictb_1->GetVisible(); });
    h.At(5250 + 6001, [&] { goneAfter = !h.spiel.pictb_1->GetVisible(); });
    h.EscapeAt(11500);
    h.Play({.probability = 50, .stayTime = 600, .professional = true});

    // One place from the appearance and one after each of the four moves; the check on places[0]
    // needs at least the first.
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places[0], (WRect{770, 565, 119, 140}));
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_NE(places[i].x, places[i - 1].x) << "move " << i;
        EXPECT_GE(places[i].x, 0);
        // A figure 119 wide can start at 904 at most, since 904 + 119 = 1023 stays below 1024.
        EXPECT_LT(places[i].Right(), 1024);
        EXPECT_LT(places[i].Bottom(), 768);
    }
    EXPECT_EQ(h.spiel.score, 0);
    EXPECT_TRUE(visibleAtEnd);
    EXPECT_TRUE(goneAfter);
    // The calls for help never cut the greeting off and no shot sounds.
    std::vector<std::string> heard;
    for (const SoundRequest& r : h.audio.requests) {
        if (r.name == "HALLO") {
            EXPECT_EQ(r.mode, WSoundMode::Async);
            continue;
        }
        EXPECT_TRUE(r.name == "HILFE1" || r.name == "HILFE2") << r.name;
        EXPECT_EQ(r.mode, WSoundMode::AsyncNoStop);
        // Requests are recorded even when they stay silent, so only those that really played are
        // counted.
        if (r.played)
            heard.push_back(r.name);
        // HALLO sounds until 5800; a call sounds for more than a second.
        if (r.atMs < 5800) {
            EXPECT_FALSE(r.played) << "at " << r.atMs;
        }
    }
    EXPECT_EQ(heard.size(), 1u) << "the call at 6000 plays; the one at 6100 finds it playing";
}

TEST(ProfessionalTest, TheFigureToSpareStaysPutAndCounts) {
    // Reading 3.648 draws the large figure to spare at 495, 123.
    GameHarness h(GameHarness::UtcFor(5500, 3648));
    h.AppearAt(5500);
    WRect after;
    // Both moves land inside the figure's rectangle, which spans 495 to 630 and 123 to 323; a
    // figure to shoot would flee from them.
    h.At(5510, [&] { h.MoveMouse(500, 130); });
    h.At(5520, [&] { h.MoveMouse(520, 150); });
    h.At(5530, [&] {
        after = h.spiel.pictb_1->GetRectangle();
        h.ClickFigure();
    });
    bool goneAfter = false;
    h.At(6101, [&] { goneAfter = !h.spiel.pictb_1->GetVisible(); });
    h.EscapeAt(6500);
    h.Play({.probability = 50, .stayTime = 600, .playTime = 30, .professional = true});
    EXPECT_EQ(after, (WRect{495, 123, 135, 200}));
    EXPECT_EQ(h.spiel.score, -15);
    // The seconds at 4000, 5000 and 6000 take three from 30, and the hit takes three more, which
    // leaves 24.
    EXPECT_EQ(h.spiel.playTime, 30 - 3 - 3) << "three seconds by 6500, three for the hit";
    EXPECT_TRUE(goneAfter) << "it stays 600 ms, not ten times that";
}

struct SmallScreenCase {
    const char* what;
    WSize screen;
    std::uint64_t reading;  // 5.250 draws a medium figure to shoot, 3.374 a small one to spare
    WRect expected;
};

void PrintTo(const SmallScreenCase& c, std::ostream* os) {
    *os << c.what;
}

class SmallScreenTest : public testing::TestWithParam<SmallScreenCase> {};

// The room is the screen's size less the figure's, and the place is the drawn value modulo that
// room. A 54 x 80 figure on 100 x 100 has 46 and 20 to spare, so 26099 gives 17 and 19. With 119 x
// 140 the room is zero or negative, no remainder can be taken, and the place is 0, 0.
TEST_P(SmallScreenTest, AFigureWithNoRoomGoesToZero) {
    const SmallScreenCase& c = GetParam();
    GameHarness h(GameHarness::UtcFor(5500, static_cast<std::int64_t>(c.reading)), c.screen);
    h.AppearAt(5500);
    WRect shown;
    h.At(5501, [&] { shown = h.spiel.pictb_1->GetRectangle(); });
    // Makes the figure to shoot look for a new place where there is no room either. The expected
    // rectangle was taken one millisecond earlier, so this step only has to run through.
    h.At(5502, [&] { h.MoveMouse(shown.x + 1, shown.y + 1); });
    h.EscapeAt(5600);
    h.Play({.probability = 50, .professional = true});
    EXPECT_EQ(h.spiel.GetRectangle(), (WRect{0, 0, c.screen.w, c.screen.h}));
    EXPECT_EQ(shown, c.expected);
}

// 26099, the value of reading 3.374, is 17 modulo 46 and 19 modulo 20.
INSTANTIATE_TEST_SUITE_P(
    Screens, SmallScreenTest,
    testing::Values(
        SmallScreenCase{"NarrowerAndLowerThanTheFigure", {100, 100}, 5250, {0, 0, 119, 140}},
        SmallScreenCase{"ExactlyTheFigure", {119, 140}, 5250, {0, 0, 119, 140}},
        SmallScreenCase{"RoomForTheSmallFigure", {100, 100}, 3374, {17, 19, 54, 80}}),
    [](const testing::TestParamInfo<SmallScreenCase>& p) { return std::string(p.param.what); });

}  // namespace
