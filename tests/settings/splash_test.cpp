#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/settings/StartWindowProgram.h"
#include "w/window/WDesktop.h"
#include "w/window/WDisplay.h"

namespace {

// The sounds are told apart by their number of samples, so these values have to match the
// program's sounds exactly.
constexpr std::size_t kPengSamples = 9920;
constexpr std::size_t kAuaSamples = 14976;

struct Heard {
    std::size_t samples;
    std::uint64_t atMs;
    bool operator==(const Heard&) const = default;
};

struct Seen {
    std::vector<Heard> sounds;   // every sound of the run
    std::uint64_t goneAtMs = 0;  // when the splash's window was destroyed
    bool startWindowShownEarly = false;
    // Its layout, controls and platform window wait for its showing, after the splash.
    bool startWindowBuiltEarly = false;
    WRect splash;
    WRect workArea;
};

// Records when the splash goes, and whether the start window showed before that.
struct SplashWatch {
    StartWindowProgram* program = nullptr;
    Seen* seen = nullptr;
    bool Gone(WObject*, WEventData*) {
        seen->goneAtMs = program->System().Clock().NowMs();
        seen->startWindowShownEarly |= program->Window()->GetVisible();
        seen->startWindowBuiltEarly |= program->Window()->IsBuilt();
        return false;
    }
};

// Runs the program with a sound device; `input` acts on the splash at `atMs`. Ten
// seconds on, the sounds are read and the start window is closed if it is there.
Seen ShowSplash(std::uint64_t atMs, const std::function<void(HeadlessSystem&, Splash&)>& input) {
    HeadlessSystem system;
    StartWindowProgram program(system);
    VirtualAudioDevice& device = program.WithSound();
    Seen seen;
    SplashWatch watch{&program, &seen};
    // The first platform window made once the splash object exists is the splash's.
    bool watched = false;
    system.OnWindowCreated([&] {
        Splash* splash = program.Window()->dlg_splash;
        if (splash && !std::exchange(watched, true))
            splash->DestroyEvent.Attach(&watch, &SplashWatch::Gone);
    });
    system.Script().At(atMs, [&] {
        Splash& splash = *program.Window()->dlg_splash;
        seen.startWindowShownEarly |= program.Window()->GetVisible();
        seen.startWindowBuiltEarly |= program.Window()->IsBuilt();
        seen.splash = splash.GetRectangle();
        seen.workArea = WDesktop::Current()->Display()->WorkArea();
        input(system, splash);
    });
    system.Script().At(atMs + 10'000, [&] {
        for (const auto& start : device.Starts())
            seen.sounds.push_back({start.sound->samples.size(), start.atMs});
        if (program.Window()->dlg_splash->IsCreated())
            system.PressKey(*program.Window()->dlg_splash, WKey::F4, WModAlt);
    });
    system.Script().WhenIdle([&] { system.PressCloseBox(*program.Window()); });
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(system.Script().WatchdogFired());
    return seen;
}

void LeftClick(HeadlessSystem& system, Splash& splash) {
    system.Click(splash, 100, 300);
}

// The second sound starts at 750 + 450 + 500 = 1700 ms.
const std::vector<Heard> kBothSounds = {{kPengSamples, 750}, {kAuaSamples, 750 + 450 + 500}};

TEST(SplashTest, AClickBeforeTheSoundsClosesItAndTheTimerNeverTicks) {
    const Seen seen = ShowSplash(100, LeftClick);
    EXPECT_EQ(seen.goneAtMs, 100u);
    EXPECT_TRUE(seen.sounds.empty());
    EXPECT_FALSE(seen.startWindowShownEarly);
    EXPECT_FALSE(seen.startWindowBuiltEarly);
}

TEST(SplashTest, AClickDuringTheSoundsWaitsForTheEndOfAua) {
    const Seen seen = ShowSplash(1000, LeftClick);
    EXPECT_EQ(seen.sounds, kBothSounds);
    // The click at 1000 ms falls between the two starts and takes effect at 1700 + 680 = 2380 ms.
    EXPECT_EQ(seen.goneAtMs, 750u + 450 + 500 + 680);
    EXPECT_FALSE(seen.startWindowShownEarly);
}

TEST(SplashTest, ItStaysUntilClickedAndPlaysItsSoundsOnce) {
    const Seen seen = ShowSplash(3'600'000, LeftClick);
    EXPECT_EQ(seen.sounds, kBothSounds);
    EXPECT_EQ(seen.goneAtMs, 3'600'000u);
    EXPECT_FALSE(seen.startWindowShownEarly);
    EXPECT_FALSE(seen.startWindowBuiltEarly);
}

TEST(SplashTest, ItIsThePictureCentredInTheWorkArea) {
    const Seen seen = ShowSplash(5000, LeftClick);
    EXPECT_EQ(seen.splash.w, 350);
    EXPECT_EQ(seen.splash.h, 400);
    // Half of the space left over goes on each side: in a work area 1000 wide, x is (1000 - 350) /
    // 2 = 325 from its left edge.
    EXPECT_EQ(seen.splash.x, seen.workArea.x + (seen.workArea.w - 350) / 2);
    EXPECT_EQ(seen.splash.y, seen.workArea.y + (seen.workArea.h - 400) / 2);
}

// Inputs that leave the splash open: ten seconds later it is still there, and only the
// system close at the end takes it away.
TEST(SplashTest, KeysTheRightButtonAndAPressWithoutReleaseLeaveItOpen) {
    const std::vector<std::pair<std::string, std::function<void(HeadlessSystem&, Splash&)>>>
        inputs = {
            {"Escape", [](HeadlessSystem& s, Splash& w) { s.PressKey(w, WKey::Escape); }},
            {"Enter", [](HeadlessSystem& s, Splash& w) { s.PressKey(w, WKey::Enter); }},
            {"Space", [](HeadlessSystem& s, Splash& w) { s.PressKey(w, WKey::Space); }},
            {"right button",
             [](HeadlessSystem& s, Splash& w) { s.Click(w, 100, 300, WMouseButton::Right); }},
            {"left press", [](HeadlessSystem& s, Splash& w) { s.PressButton(w, 100, 300); }},
        };
    for (const auto& [name, input] : inputs) {
        const Seen seen = ShowSplash(3000, input);
        // The input comes at 3000 ms, when the sounds are over by 2380 ms and a left click would
        // close the splash at once. Alt+F4 follows 10,000 ms later, hence 13,000.
        EXPECT_EQ(seen.goneAtMs, 13'000u) << name;
        EXPECT_EQ(seen.sounds, kBothSounds) << name;
        EXPECT_FALSE(seen.startWindowShownEarly) << name;
    }
}

TEST(SplashTest, TheSystemCloseClosesIt) {
    const Seen seen =
        ShowSplash(3000, [](HeadlessSystem& s, Splash& w) { s.PressKey(w, WKey::F4, WModAlt); });
    EXPECT_EQ(seen.goneAtMs, 3000u);
}

}  // namespace
