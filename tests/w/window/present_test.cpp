#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "tests/support/VirtualAudioDevice.h"
#include "tests/w/window/FieldBench.h"
#include "w/media/WSoundPlayer.h"
#include "w/window/WDirtyRegion.h"
#include "w/window/WMessageBox.h"

namespace {

// Overlapping rectangles are counted twice, so the sum is the covered area only if they are
// disjoint. The cast makes the product 64 bits wide before it is added, and an empty list gives 0.
std::int64_t Area(const std::vector<WRect>& rects) {
    std::int64_t sum = 0;
    for (const WRect& r : rects)
        sum += static_cast<std::int64_t>(r.w) * r.h;
    return sum;
}

// Goes pixel by pixel, so several rectangles may cover the area jointly without one of them
// holding it whole. Right and Bottom are exclusive, and a rectangle with no pixels counts as
// covered.
bool Covers(const std::vector<WRect>& rects, const WRect& what) {
    for (int y = what.y; y < what.Bottom(); ++y) {
        for (int x = what.x; x < what.Right(); ++x) {
            if (std::none_of(rects.begin(), rects.end(),
                             [&](const WRect& r) { return r.Contains(x, y); }))
                return false;
        }
    }
    return true;
}

struct RegionCase {
    // Becomes the test's name once spaces are underscores, so it must be unique in the suite and
    // hold only letters, digits and spaces.
    const char* what;
    std::vector<WRect> added;
    std::vector<WRect> expected;
};

void PrintTo(const RegionCase& c, std::ostream* os) {
    *os << c.what;
}

class DirtyRegionTest : public testing::TestWithParam<RegionCase> {};

TEST_P(DirtyRegionTest, KeepsFarChangesApartAndJoinsNearOnes) {
    WDirtyRegion region;
    for (const WRect& r : GetParam().added)
        region.Add(r);
    // Read before Take, which empties the region. Sorting this vector does not touch the region's
    // own list.
    std::vector<WRect> got = region.Rects();
    std::vector<WRect> expected = GetParam().expected;
    // Compares all four fields, so equal sets of rectangles sort into equal lists and the order
    // the region keeps them in does not matter.
    const auto order = [](const WRect& a, const WRect& b) {
        return std::tie(a.y, a.x, a.w, a.h) < std::tie(b.y, b.x, b.w, b.h);
    };
    std::sort(got.begin(), got.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(region.Take().size(), got.size());
    EXPECT_TRUE(region.IsEmpty());
}

// In "figure moves a little" the two rectangles end at 168,180 and 178,175, so the union runs from
// 100,95 to 178,180 and is 78 by 85. "side by side" shares no pixel, only the edge at x = 50, and
// is still joined. In the case of the third, 5 to 45 bridges 0 to 10 and 40 to 50, so all three
// end as one. A width of 0 or a negative height adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyRegionTest,
    testing::Values(
        RegionCase{"figure jumps across the screen",
                   {{100, 100, 119, 140}, {1500, 800, 119, 140}},
                   {{100, 100, 119, 140}, {1500, 800, 119, 140}}},
        RegionCase{
            "figure moves a little", {{100, 100, 68, 80}, {110, 95, 68, 80}}, {{100, 95, 78, 85}}},
        RegionCase{"inside another", {{0, 0, 200, 100}, {10, 10, 5, 5}}, {{0, 0, 200, 100}}},
        RegionCase{"covers the earlier ones",
                   {{10, 10, 5, 5}, {300, 10, 5, 5}, {0, 0, 400, 100}},
                   {{0, 0, 400, 100}}},
        RegionCase{"side by side", {{0, 0, 50, 20}, {50, 0, 50, 20}}, {{0, 0, 100, 20}}},
        RegionCase{"a union that reaches a third",
                   {{0, 0, 10, 10}, {40, 0, 10, 10}, {5, 0, 40, 10}},
                   {{0, 0, 50, 10}}},
        RegionCase{"empty ones count for nothing", {{5, 5, 0, 10}, {7, 7, 3, -1}}, {}}),
    [](const testing::TestParamInfo<RegionCase>& param) {
        // Test names in GoogleTest may not contain spaces.
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(DirtyRegionLimitTest, ManyScatteredChangesStayFewAndCoverEverything) {
    WDirtyRegion region;
    std::vector<WRect> added;
    // The multipliers scatter the rectangles the same way on each run: i = 1 gives {397, 211, 21,
    // 16}, and i = 5 wraps round to {185, 55, 25, 15}. Joining them to stay within kMaxRects may
    // cover more than was added, but must not lose a pixel of it.
    for (int i = 0; i < 40; ++i) {
        const WRect r = {(i * 397) % 1800, (i * 211) % 1000, 20 + i % 7, 15 + i % 5};
        added.push_back(r);
        region.Add(r);
    }
    EXPECT_LE(region.Rects().size(), WDirtyRegion::kMaxRects);
    for (const WRect& r : added)
        EXPECT_TRUE(Covers(region.Rects(), r));
}

// How the picture is changed between two paints, and what must reach the screen.
struct ChangeCase {
    const char* what;
    // Sets the scene. Its painting is shown before the log is cleared, so it does not count as
    // part of the change.
    std::function<void(FieldBench&)> before;
    std::function<void(FieldBench&)> change;
    // Asked once the change has been shown.
    std::function<std::vector<WRect>(FieldBench&)> shown;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.what;
}

class PresentTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(PresentTest, ShowsOnlyWhatChangedStraightFromTheFramebuffer) {
    HeadlessSystem system;
    FieldBench field;
    std::vector<HeadlessSystem::Presented> log;
    std::vector<WRect> expected;
    system.Script().WhenIdle([&] { GetParam().before(field); });
    system.Script().WhenIdle([&] {
        // Drops what was presented for the opening window and for the scene, leaving the log to
        // the change alone.
        system.ClearPresentedLog();
        GetParam().change(field);
    });
    system.Script().WhenIdle([&] {
        // The log and the expected rectangles are taken while the window is still open: the
        // callback may ask a control for its place, and closing must not add to the log.
        log = system.PresentedLog();
        expected = GetParam().shown(field);
        system.PressCloseBox(field);
    });
    RunInProgram(system, [&] { field.Run(); });
    EXPECT_FALSE(system.Script().WatchdogFired());
    // One entry means that all changes of a step are shown together. It has to be an ASSERT
    // because log[0] is read next.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].fromFramebuffer);
    std::vector<WRect> shown = log[0].rects;
    // Coverage alone would let a repaint of the whole window pass. With equal areas as well,
    // nothing extra was shown, provided the expected rectangles do not overlap. For "appears" both
    // sides are 119 * 140 = 16660.
    EXPECT_EQ(Area(shown), Area(expected));
    for (const WRect& r : expected)
        EXPECT_TRUE(Covers(shown, r));
}

// Hiding first keeps the halfway position from being shown. Going from 10,600 to 880,20, the
// figure would otherwise stand at 880,600 between SetLeft and SetTop, and that place would be a
// third changed rectangle.
void PlaceFigure(FieldBench& f, int x, int y, bool visible) {
    f.figure.SetVisible(false);
    f.figure.SetLeft(x);
    f.figure.SetTop(y);
    f.figure.SetVisible(visible);
}

// Wraps a fixed list as the callback that ChangeCase wants. The list is captured by value because
// the parameter is gone when the callback runs.
std::function<std::vector<WRect>(FieldBench&)> Rects(std::vector<WRect> rects) {
    return [rects](FieldBench&) { return rects; };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresentTest,
    testing::Values(ChangeCase{"appears", [](FieldBench&) {},
                               [](FieldBench& f) { PlaceFigure(f, 700, 500, true); },
                               Rects({{700, 500, 119, 140}})},
                    ChangeCase{"vanishes", [](FieldBench& f) { PlaceFigure(f, 700, 500, true); },
                               [](FieldBench& f) { f.figure.SetVisible(false); },
                               Rects({{700, 500, 119, 140}})},
                    ChangeCase{"moves from one corner to the other",
                               [](FieldBench& f) { PlaceFigure(f, 10, 600, true); },
                               [](FieldBench& f) { PlaceFigure(f, 880, 20, true); },
                               Rects({{10, 600, 119, 140}, {880, 20, 119, 140}})},
                    ChangeCase{
                        "the score changes while the figure goes",
                        [](FieldBench& f) { PlaceFigure(f, 100, 400, true); },
                        [](FieldBench& f) {
                            // Both changes happen in one step, so they must arrive in a single
                            // present with two areas.
                            f.figure.SetVisible(false);
                            f.score.SetText("15 Punkte");
                        },
                        [](FieldBench& f) {
                            return std::vector<WRect>{{100, 400, 119, 140}, f.score.GetRectangle()};
                        }}),
    [](const testing::TestParamInfo<ChangeCase>& param) {
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Painting rectangle by rectangle must leave what one repaint of everything leaves.
TEST(PresentTest, PartialRepaintsMatchAFullRepaint) {
    HeadlessSystem system;
    FieldBench field;
    std::vector<std::uint32_t> partial;
    std::vector<std::uint32_t> full;
    // Appends row by row, so the target must start empty, and two copies can be compared element
    // by element.
    const auto copy = [&](std::vector<std::uint32_t>& to) {
        const WCanvas& c = field.Canvas();
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x)
                to.push_back(c.PixelAt(x, y));
    };
    system.Script().WhenIdle([&] { PlaceFigure(field, 300, 300, true); });
    // The figure moves by only 30 and 20, so its old and new places overlap. The next step sends
    // it far away, and the text changes in both.
    system.Script().WhenIdle([&] {
        PlaceFigure(field, 330, 320, true);
        field.score.SetText("-5 Punkte");
    });
    system.Script().WhenIdle([&] {
        PlaceFigure(field, 900, 10, true);
        field.score.SetText("10 Punkte");
    });
    system.Script().WhenIdle([&] {
        // Copied before Invalidate, while the canvas still holds the result of the partial paints.
        // The full repaint is done by the time of the next step.
        copy(partial);
        field.Invalidate();
    });
    system.Script().WhenIdle([&] {
        copy(full);
        CapturePng(field, "present_field.png");
        system.PressCloseBox(field);
    });
    RunInProgram(system, [&] { field.Run(); });
    EXPECT_FALSE(system.Script().WatchdogFired());
    // Two empty copies would compare equal and prove nothing.
    ASSERT_FALSE(full.empty());
    EXPECT_TRUE(partial == full);
    EXPECT_EQ(field.Canvas().Width(), 0) << "the closed window lets go of its pixels";
}

// An open device keeps the desktop's sound server busy: the field holds none open while
// it waits for the player. Nothing opens with it, and a sound's device closes again
// after the short silence while the field stays open.
TEST(SoundPowerTest, AFullScreenWindowKeepsNoSoundDeviceOpen) {
    HeadlessSystem system;
    auto owned = std::make_unique<VirtualAudioDevice>(system.Clock(), system.Events());
    // The player takes ownership in the next line, so this pointer is good only while the player
    // lives. The system is declared first and therefore outlives both.
    VirtualAudioDevice* device = owned.get();
    WSoundPlayer player(std::move(owned));
    system.SetAudio(&player);
    FieldBench field;
    auto sound = std::make_shared<WSound>();
    sound->samples.assign(11025, 1000);  // half a second
    std::string whileOpen;
    std::string afterSound;
    system.Script().WhenIdle([&] {
        EXPECT_TRUE(device->Settle());
        whileOpen = device->OutputLog();
        player.Play(sound, WSoundMode::Async);
        // The virtual clock would run past the open before the power's thread is there.
        EXPECT_TRUE(device->Settle());
        // Queued from inside the step, so the wait starts only after Play has been called and the
        // device has settled.
        system.Script().After(10'000, [&] {
            EXPECT_TRUE(device->Settle());
            afterSound = device->OutputLog();
            system.PressCloseBox(field);
        });
    });
    RunInProgram(system, [&] { field.Run(); });
    EXPECT_FALSE(system.Script().WatchdogFired());
    EXPECT_EQ(whileOpen, "");
    // Exactly one opening and one closing, both caused by the sound, since the log was still empty
    // with the window open.
    EXPECT_EQ(afterSound, "open close");
}

}  // namespace
