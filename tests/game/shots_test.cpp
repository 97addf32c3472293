/*
 * Plays whole games on a scripted clock and checks what a click does: which figure it hits, what
 * it scores, which sounds it asks for, and what is painted where controls overlap. Each test first
 * queues its actions with AppearAt, At and EscapeAt; nothing of them happens until Play runs the
 * game. The queued lambdas write into locals of the test, which are compared after Play has
 * returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/GameHarness.h"
#include "w/media/WCursorImage.h"
#include "w/media/WModule.h"
#include "w/window/WCanvas.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

namespace {

constexpr std::int64_t kMinute = GameHarness::kMinute;
// At reading 5.250 a medium figure to shoot comes at 770, 565, 119 x 140 (probability 50).
constexpr std::uint64_t kH2At = 5250;
// 770 and 565 are 28825 % 905 and 28825 % 628, the draws that random_test.cpp expects at this same
// reading.
constexpr WRect kH2 = {770, 565, 119, 140};

// Keeps the order of the requests, so a test can compare the whole list and notice an extra sound
// as well as a missing one.
std::vector<std::string> Names(const GameHarness& h, WSoundMode mode) {
    std::vector<std::string> names;
    for (const SoundRequest& r : h.audio.requests) {
        if (r.mode == mode)
            names.push_back(r.name);
    }
    return names;
}

// Where the crosshair's lines cross, from the cursor's own image: its hot spot is where
// a click lands.
WPoint ScopeCentreFromHotSpot() {
    WCursorImage scope;
    EXPECT_TRUE(ParseCursorImage(WModule::Program().Find(WResourceType::GroupCursor, 101), scope));
    EXPECT_EQ(scope.hotX, 0);
    EXPECT_EQ(scope.hotY, 0);
    // The lines cross at pixel 15, 15 of the image, so with the hot spot at 0, 0 the centre lies
    // 15 pixels right of and below the point that is clicked.
    return {15 - scope.hotX, 15 - scope.hotY};
}

struct AimCase {
    const char* what;
    WPoint centre;  // where the crosshair's centre is, in field pixels
    bool hits;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const AimCase& c, std::ostream* os) {
    *os << c.what;
}

class AimTest : public testing::TestWithParam<AimCase> {};

TEST_P(AimTest, TheShotLandsAtTheImagesTopLeftCorner) {
    const AimCase& c = GetParam();
    const WPoint offset = ScopeCentreFromHotSpot();
    GameHarness h(kMinute);
    h.AppearAt(kH2At);
    // The cases give the centre, but a click reports the hot spot, so the offset is taken off.
    // CentreOnTheLeftEdgeMisses has its centre at x = 770 and clicks at 755, left of the figure;
    // CornerOnTheLeftEdgeHits has it at 785 and clicks at 770, the figure's first column.
    h.At(kH2At + 10, [&] { h.Click(c.centre.x - offset.x, c.centre.y - offset.y); });
    h.EscapeAt(kH2At + 500);
    h.Play({.probability = 50});
    EXPECT_EQ(h.spiel.score, c.hits ? 10 : 0);
    EXPECT_EQ(Names(h, WSoundMode::Sync),
              c.hits ? std::vector<std::string>{"PENG"} : std::vector<std::string>{});
}

// The right edge is exclusive: the figure fills columns 770 to 888. A centre at x = 903 clicks at
// 888 and hits, one at 904 clicks at 889 and misses.
INSTANTIATE_TEST_SUITE_P(
    Scope, AimTest,
    testing::Values(AimCase{"CentreOnTheLeftEdgeMisses", {kH2.x, kH2.y + 60}, false},
                    AimCase{"CentreOnTheTopEdgeMisses", {kH2.x + 60, kH2.y}, false},
                    AimCase{"CornerOnTheLeftEdgeHits", {kH2.x + 15, kH2.y + 60}, true},
                    AimCase{"CornerOnTheTopEdgeHits", {kH2.x + 60, kH2.y + 15}, true},
                    AimCase{
                        "CornerOnTheLastColumnHits", {kH2.x + kH2.w - 1 + 15, kH2.y + 75}, true},
                    AimCase{"CornerJustRightOfItMisses", {kH2.x + kH2.w + 15, kH2.y + 75}, false},
                    AimCase{"CornerOnTheBlackMisses", {300, 300}, false}),
    [](const testing::TestParamInfo<AimCase>& p) { return std::string(p.param.what); });

// Counts the pixels of one colour inside a rectangle of the field's picture.
int CountColour(const WForm& field, const WRect& r, std::uint32_t argb) {
    const WCanvas& canvas = field.Canvas();
    int n = 0;
    for (int y = r.y; y < r.Bottom(); ++y) {
        for (int x = r.x; x < r.Right(); ++x) {
            // Parts of the rectangle beyond the canvas are skipped, so a control that sticks out
            // of the field never indexes past the pixels. The colour must match exactly, alpha
            // included, so blended edge pixels of a text don't count.
            if (x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height() &&
                canvas.Pixels()[static_cast<std::size_t>(y) * canvas.Width() + x] == argb)
                ++n;
        }
    }
    return n;
}

constexpr std::uint32_t kOlive = 0xFF808000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

TEST(OverlapTest, TheTimeLabelCoversTheFigureForPaintAndClicks) {
    GameHarness h(kMinute);
    h.AppearAt(kH2At);
    WRect zeit;
    int oliveOverFigure = 0;
    h.At(kH2At + 5, [&] {
        // Moved to the corner, the figure lies under the time label. The repaint has to come
        // before the count, since CountColour reads the canvas as last painted.
        h.spiel.pictb_1->SetRectangle({0, 0, kH2.w, kH2.h});
        h.spiel.PaintNow();
        zeit = h.spiel.label_zeit->GetRectangle();
        oliveOverFigure = CountColour(h.spiel, zeit, kOlive);
        h.Click(zeit.x + zeit.w / 2, zeit.y + zeit.h / 2);
    });
    h.At(kH2At + 20, [&] { EXPECT_EQ(h.spiel.score, 0) << "a click on the label hit"; });
    // A point near the figure's lower right corner, clear of the label. This hit proves that the
    // figure could still be shot, so the earlier click failed because of the label alone.
    h.At(kH2At + 30, [&] { h.Click(kH2.w - 5, kH2.h - 5); });
    h.EscapeAt(kH2At + 550);
    h.Play({.probability = 50});
    EXPECT_GT(zeit.w, 0);
    // The label must end within the figure's width, or the olive pixels might lie beside the
    // figure instead of over it.
    EXPECT_LT(zeit.Right(), kH2.w);
    EXPECT_GT(oliveOverFigure, 10);
    EXPECT_EQ(h.spiel.score, 10);
}

TEST(OverlapTest, TheFigureCoversTheScoreLabelForPaintAndClicks) {
    GameHarness h(kMinute);
    h.AppearAt(kH2At);
    WRect punkte;
    int blueBefore = 0;
    int blueUnderFigure = 0;
    // Before the figure comes, to record how much blue the label shows when nothing covers it.
    // Without that count, finding no blue later would prove nothing.
    h.At(kH2At - 10, [&] {
        punkte = h.spiel.label_score->GetRectangle();
        h.spiel.PaintNow();
        blueBefore = CountColour(h.spiel, punkte, kBlue);
    });
    h.At(kH2At + 5, [&] {
        // Starts 10 pixels left of the label, so that the figure's 119 x 140 pixels lie over it.
        // The click below goes to the label's middle and is expected to score as a hit on the
        // figure.
        h.spiel.pictb_1->SetRectangle({punkte.x - 10, 0, kH2.w, kH2.h});
        h.spiel.PaintNow();
        blueUnderFigure = CountColour(h.spiel, punkte, kBlue);
        h.Click(punkte.x + punkte.w / 2, punkte.y + punkte.h / 2);
    });
    h.EscapeAt(kH2At + 550);
    h.Play({.probability = 50});
    EXPECT_GT(blueBefore, 20) << "the score is drawn in blue on the black";
    EXPECT_EQ(blueUnderFigure, 0) << "the figure is drawn over the score";
    EXPECT_EQ(h.spiel.score, 10);
}

TEST(ShotTest, ASecondClickOnAHitFigureDoesNothing) {
    GameHarness h(kMinute);
    h.AppearAt(kH2At);
    h.At(kH2At + 10, [&] { h.ClickFigure(); });
    // The second click waits in the queue while the first shot sounds.
    h.At(kH2At + 20, [&] { h.ClickFigure(); });
    // The figure is still on the field after both clicks, so the second one was not ignored merely
    // for want of a target.
    h.At(kH2At + 590, [&] { EXPECT_TRUE(h.spiel.pictb_1->GetVisible()); });
    h.EscapeAt(kH2At + 700);
    h.Play({.probability = 50});
    EXPECT_EQ(h.spiel.score, 10);
    EXPECT_EQ(Names(h, WSoundMode::Sync), std::vector<std::string>{"PENG"});
    EXPECT_EQ(Names(h, WSoundMode::Async).size(), 2u) << "the greeting and one cry";
}

TEST(ShotTest, ClicksOnTheBlackOrOnALabelCostNothingAndSayNothing) {
    GameHarness h(kMinute);
    h.At(500, [&] {
        const WRect help = h.spiel.label_1->GetRectangle();
        const WRect punkte = h.spiel.label_score->GetRectangle();
        h.Click(help.x + 5, help.y + 5);
        h.Click(punkte.x + 5, punkte.y + 5);
        // A point on the bare field, after one on each of two labels. No figure has been asked
        // for, so the score can only stay at 0.
        h.Click(10, 700);
    });
    h.EscapeAt(1000);
    h.Play({});
    EXPECT_EQ(h.spiel.score, 0);
    // Looks at requests of both modes: neither a shot nor a voice may have been asked for by the
    // time Escape ends the game.
    EXPECT_TRUE(h.audio.requests.empty());
}

}  // namespace

namespace {

struct HitCase {
    const char* what;
    std::int64_t reading;  // of the figure, which comes at 5500 (probability 50)
    bool twentyFourHours;
    const char* score;
    std::int32_t playTimeChange;
    const char* plusSek;  // empty: the label stays hidden
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.what;
}

class HitTest : public testing::TestWithParam<HitCase> {};

// Shoots one figure per case and reads the effects at two moments: score, play time and bonus
// label before the next second begins, the time label just after it.
TEST_P(HitTest, EachFigureIsWorthItsPointsAndSeconds) {
    const HitCase& c = GetParam();
    // The start is shifted so that the clock reads c.reading when the figure comes at 5500. The
    // script's times stay the same for every case while the draw changes.
    GameHarness h(GameHarness::UtcFor(5500, c.reading));
    h.AppearAt(5500);
    std::int32_t before = 0;
    h.At(5505, [&] {
        // Taken right before the click and again at 5990, with no change of second in between, so
        // the difference is the hit's effect and not the countdown's.
        before = h.spiel.playTime;
        h.ClickFigure();
    });
    std::string score;
    std::string plusSek;
    std::int32_t after = 0;
    std::string zeit;
    h.At(5990, [&] {
        score = std::string(h.spiel.label_score->GetText().View());
        plusSek = h.spiel.label_plusSek->GetVisible()
                      ? std::string(h.spiel.label_plusSek->GetText().View())
                      : "";
        after = h.spiel.playTime;
    });
    h.At(6010, [&] { zeit = std::string(h.spiel.label_zeit->GetText().View()); });
    h.EscapeAt(6100);
    h.Play({.probability = 50, .playTime = 30, .twentyFourHours = c.twentyFourHours});
    EXPECT_EQ(score, c.score);
    EXPECT_EQ(after - before, c.playTimeChange);
    EXPECT_EQ(plusSek, c.plusSek);
    // The next second shows the change; in the 24-hour mode only its own count.
    EXPECT_EQ(zeit, c.twentyFourHours ? "86397" : std::to_string(27 + c.playTimeChange));
}

// Readings worked out by hand: 3.511 draws H1, 5.250 H2, 3.237 H3, 3.648 S1, 3.100 S2
// and 3.374 S3.
INSTANTIATE_TEST_SUITE_P(
    Figures, HitTest,
    testing::Values(HitCase{"LargeToShoot", 3511, false, "5 Punkte", 0, ""},
                    HitCase{"MediumToShoot", 5250, false, "10 Punkte", 0, ""},
                    HitCase{"SmallToShoot", 3237, false, "15 Punkte", 3, "+3 Sekunden"},
                    HitCase{"LargeToSpare", 3648, false, "-15 Punkte", -3, "-3 Sekunden"},
                    HitCase{"MediumToSpare", 3100, false, "-10 Punkte", 0, ""},
                    HitCase{"SmallToSpare", 3374, false, "-5 Punkte", 0, ""},
                    HitCase{"SmallToShootAllDay", 3237, true, "15 Punkte", 3, "+3 Sekunden"},
                    HitCase{"LargeToSpareAllDay", 3648, true, "-15 Punkte", -3, "-3 Sekunden"}),
    [](const testing::TestParamInfo<HitCase>& p) { return std::string(p.param.what); });

}  // namespace
