/*
 * Checks that the clock reading at which a figure appears decides its kind, size, place, worth and
 * greeting, and that it is drawn correctly at double scale. The harness starts on a full minute,
 * so virtual time doubles as the reading: a figure at 5250 is drawn from second 5, millisecond
 * 250. Scripted steps copy the field's state into Shown values around the appearance and the
 * disappearance, and the checks compare them once Play has returned.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/PictureResource.h"
#include "tests/game/GameHarness.h"
#include "w/window/WPictureBox.h"

namespace {

constexpr std::int64_t kMinute = GameHarness::kMinute;

// A snapshot of the figure and the values the field keeps for it. The defaults describe no figure,
// so a step that never ran cannot pass for a visible one.
struct Shown {
    bool visible = false;
    WRect rect;
    bool shootMe = false;
    int points = 0;
    int seconds = 0;
    bool hittable = false;
    // Kept only to compare addresses, which tells whether the picture box shares a bitmap's
    // pixels.
    const std::uint32_t* pixels = nullptr;
};

Shown Look(TestSpiel& spiel) {
    return {spiel.pictb_1->GetVisible(),
            spiel.pictb_1->GetRectangle(),
            spiel.shootMe,
            spiel.targetPoints,
            spiel.targetSeconds,
            spiel.targetHittable,
            spiel.pictb_1->GetBitmap().GetPixels()};
}

// Finds the field's own bitmap for a picture name. "S2" gives 3 + 1 = 4, which is bmpS2. The name
// must have a digit from 1 to 3 in second place, as the index is not checked; a first letter other
// than H counts as S.
const WBitmap& Bitmap(const Spiel& spiel, const std::string& picture) {
    const WBitmap* bitmaps[] = {&spiel.bmpH1, &spiel.bmpH2, &spiel.bmpH3,
                                &spiel.bmpS1, &spiel.bmpS2, &spiel.bmpS3};
    const int size = picture[1] - '1';
    return *bitmaps[(picture[0] == 'H' ? 0 : 3) + size];
}

struct AppearanceCase {
    const char* what;
    std::uint64_t atMs;  // virtual time, and so the millisecond of the minute
    int probability;
    // H marks a figure to shoot and S one to spare; the digit is the size, with 1 the largest at
    // 200 pixels high and 3 the smallest at 80.
    const char* picture;
    WRect rect;
    int points;
    int seconds;
    const char* greeting;
};

void PrintTo(const AppearanceCase& c, std::ostream* os) {
    *os << c.what;
}

class AppearanceTest : public testing::TestWithParam<AppearanceCase> {};

TEST_P(AppearanceTest, KindSizePlaceAndGreetingComeFromTheClockReading) {
    const AppearanceCase& c = GetParam();
    GameHarness h(kMinute);
    h.AppearAt(c.atMs);
    Shown before;
    Shown after;
    Shown lastMoment;
    Shown gone;
    // One millisecond early, to show that the figure does not come before its time.
    h.At(c.atMs - 1, [&] { before = Look(h.spiel); });
    // A scripted action runs before a timer that falls due at the same moment.
    h.At(c.atMs + 1, [&] { after = Look(h.spiel); });
    // The stay time of 600 runs out at this very moment, and the step still comes first. For 5250
    // the figure is therefore visible at 5850 and gone at 5851.
    h.At(c.atMs + 600, [&] { lastMoment = Look(h.spiel); });
    h.At(c.atMs + 601, [&] { gone = Look(h.spiel); });
    // Must stay later than the last look, or the game would be closed before it.
    h.EscapeAt(c.atMs + 700);
    h.Play({.probability = c.probability, .stayTime = 600});

    EXPECT_FALSE(before.visible);
    ASSERT_TRUE(after.visible);
    EXPECT_EQ(after.rect, c.rect);
    EXPECT_EQ(after.shootMe, c.picture[0] == 'H');
    EXPECT_EQ(after.points, c.points);
    EXPECT_EQ(after.seconds, c.seconds);
    EXPECT_TRUE(after.hittable);
    WBitmap decoded;
    ASSERT_TRUE(LoadPictureResource(c.picture, decoded));
    // The expected rectangle must have the picture's own size, so the figure is shown unscaled.
    EXPECT_EQ(decoded.GetWidth(), c.rect.w);
    EXPECT_EQ(decoded.GetHeight(), c.rect.h);
    // The field shows the bitmap it decoded at its start, not a new one.
    EXPECT_EQ(after.pixels, Bitmap(h.spiel, c.picture).GetPixels());
    EXPECT_TRUE(lastMoment.visible);
    EXPECT_FALSE(gone.visible);
    // Nothing is clicked, so the greeting is the only sound requested.
    ASSERT_EQ(h.audio.requests.size(), 1u);
    EXPECT_EQ(h.audio.requests[0].name, c.greeting);
    EXPECT_EQ(h.audio.requests[0].mode, WSoundMode::Async);
    EXPECT_EQ(h.audio.requests[0].atMs, c.atMs);
}

// The places and values are worked out by hand from seed (s + 1) x (ms + 1).
INSTANTIATE_TEST_SUITE_P(
    Figures, AppearanceTest,
    testing::Values(
        AppearanceCase{"WorkedExample", 5250, 50, "H2", {770, 565, 119, 140}, 10, 0, "HALLO"},
        AppearanceCase{"DrawEqualToProbabilityIsTheOneToShoot",
                       3130,
                       80,
                       "H2",
                       {535, 516, 119, 140},
                       10,
                       0,
                       "HALLO"},
        AppearanceCase{"DrawAboveProbabilityIsTheOneToSpare",
                       3235,
                       80,
                       "S2",
                       {94, 369, 95, 140},
                       10,
                       0,
                       "HALLO"},
        AppearanceCase{
            "SmallestToShootBringsSeconds", 3107, 20, "H3", {872, 84, 68, 80}, 15, 3, "KUCK"},
        AppearanceCase{
            "LargestToSpareTakesSeconds", 3111, 20, "S1", {698, 105, 135, 200}, 15, 3, "BUH"},
        AppearanceCase{"SmallestToSpare", 3374, 50, "S3", {879, 643, 54, 80}, 5, 0, "KUCK"}),
    [](const testing::TestParamInfo<AppearanceCase>& p) { return std::string(p.param.what); });

// On a 3840 x 2160 screen at scale 2 the field is 1920 x 1080 of the program's pixels,
// and the medium figure to shoot covers 238 x 280 device pixels: its picture, each pixel
// a square of four.
TEST(FigureTest, AtScaleTwoTheFigureCoversTwiceItsSizeOnTheScreen) {
    GameHarness h(kMinute, {1920, 1080}, std::make_unique<TestSpiel>(), WScale{2});
    h.AppearAt(5250);
    WRect rect;
    // Starts at -1 and is set to 0 inside the step, so the final check for 0 also fails if the
    // step never ran.
    int differing = -1;
    int deviceWidth = 0;
    h.At(5251, [&] {
        // Brings the canvas up to date before its pixels are read.
        h.spiel.PaintNow();
        const WCanvas& canvas = h.spiel.Canvas();
        deviceWidth = canvas.DeviceWidth();
        rect = h.spiel.pictb_1->GetRectangle();
        const WBitmap& picture = h.spiel.pictb_1->GetBitmap();
        differing = 0;
        // The loops cover 2 x 119 by 2 x 140 device pixels. Halving the offsets maps each square
        // of four to one picture pixel: columns 236 and 237 both read picture column 118, the
        // last.
        for (int y = 0; y < 280; ++y) {
            for (int x = 0; x < 238; ++x) {
                const std::uint32_t shown = canvas.DevicePixelAt(2 * rect.x + x, 2 * rect.y + y);
                // The rectangle is in the program's pixels, so its corner is doubled to reach
                // device pixels. The top byte is set on the picture's side because only the
                // colours are to be compared with the opaque canvas.
                differing += shown != (picture.GetPixel(x / 2, y / 2) | 0xFF000000u);
            }
        }
        EXPECT_TRUE(CapturePng(h.spiel, "field-figure-192dpi.png"));
    });
    h.EscapeAt(5300);
    h.Play({.probability = 50, .stayTime = 600});
    EXPECT_EQ(deviceWidth, 3840);
    EXPECT_EQ(rect.w, 119);
    EXPECT_EQ(rect.h, 140);
    EXPECT_EQ(differing, 0);
}

}  // namespace
