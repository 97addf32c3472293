#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/GameHarness.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

namespace {

std::vector<std::string> Names(const GameHarness& h, WSoundMode mode) {
    std::vector<std::string> names;
    for (const SoundRequest& r : h.audio.requests) {
        if (r.mode == mode)
            names.push_back(r.name);
    }
    return names;
}

const SoundRequest* Find(const GameHarness& h, const std::string& name) {
    for (const SoundRequest& r : h.audio.requests) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

std::string Text(const WLabel* label) {
    return std::string(label->GetText().View());
}

// The count-down, key help and bonus label at the moments a test looks.
struct Sample {
    std::uint64_t atMs;
    std::string zeit;
    bool plusSekVisible = false;
    std::string plusSek;
    std::int32_t playTime = 0;
    bool ended = false;  // the message box is up
};

void SampleAt(GameHarness& h, std::uint64_t ms, std::vector<Sample>& into) {
    h.At(ms, [&h, &into, ms] {
        if (!h.spiel.IsCreated())
            return;
        into.push_back({ms, Text(h.spiel.label_zeit), h.spiel.label_plusSek->GetVisible(),
                        Text(h.spiel.label_plusSek), h.spiel.playTime, h.Popup() != nullptr});
    });
}

TEST(CountDownTest, AWeaponTwoHitHoldsTheGameAndTheMissedSecondsFireOnce) {
    // A slow figure to spare (S1, reading 3.648) at 5500, shot with the second weapon at
    // 5995: "FORT" holds the thread over the seconds due at 6000 and 7000.
    GameHarness h(GameHarness::UtcFor(5500, 3648));
    h.AppearAt(5500);
    h.At(200, [&] { h.Click(10, 700, WMouseButton::Right); });
    h.At(5995, [&] { h.ClickFigure(); });
    std::vector<Sample> samples;
    for (std::uint64_t ms : {5990, 7000, 7400, 8300, 8400, 9400})
        SampleAt(h, ms, samples);
    h.EscapeAt(9500);
    h.Play({.probability = 50, .stayTime = 800, .playTime = 30});

    EXPECT_EQ(Names(h, WSoundMode::Sync), (std::vector<std::string>{"WAFFE", "FORT"}));
    const SoundRequest* fort = Find(h, "FORT");
    ASSERT_NE(fort, nullptr);
    EXPECT_EQ(fort->atMs, 5995u);
    // The cry comes when the shot has sounded, 1.34 s later.
    const SoundRequest& cry = h.audio.requests.back();
    EXPECT_TRUE(cry.name == "AHH" || cry.name == "AUA");
    EXPECT_GE(cry.atMs - fort->atMs, 1330u);
    EXPECT_LE(cry.atMs - fort->atMs, 1345u);
    ASSERT_EQ(samples.size(), 6u);
    // 28 from 5000. The seconds due at 6000 and 7000 pass while the shot sounds and count
    // once, at 7331, with the three seconds the hit took; then one a second from there.
    const std::vector<std::string> zeit = {"28", "28", "24", "24", "23", "22"};
    for (std::size_t i = 0; i < zeit.size(); ++i)
        EXPECT_EQ(samples[i].zeit, zeit[i]) << "at " << samples[i].atMs;
    EXPECT_EQ(h.spiel.score, -15);
}

struct BonusCase {
    const char* what;
    std::int32_t playTime;
    std::int64_t reading;           // of the figure, which comes at 6500
    std::vector<std::string> zeit;  // at 6990, 7010, 7990, 8010
    std::vector<bool> plusSekVisible;
    std::string plusSek;
    bool ends;  // the game ends on the second after the hit
};

void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << c.what;
}

class BonusTest : public testing::TestWithParam<BonusCase> {};

TEST_P(BonusTest, ASecondsFigureShowsAtTheNextSecond) {
    const BonusCase& c = GetParam();
    GameHarness h(GameHarness::UtcFor(6500, c.reading));
    h.AppearAt(6500);
    h.At(6510, [&] { h.ClickFigure(); });
    std::vector<Sample> samples;
    for (std::uint64_t ms : {6990, 7010, 7990, 8010})
        SampleAt(h, ms, samples);
    h.AnswerEnd("");
    if (!c.ends)
        h.EscapeAt(8100);
    h.Play({.probability = 50, .playTime = c.playTime});

    ASSERT_GE(samples.size(), c.zeit.size());
    for (std::size_t i = 0; i < c.zeit.size(); ++i) {
        EXPECT_EQ(samples[i].zeit, c.zeit[i]) << "at " << samples[i].atMs;
        EXPECT_EQ(samples[i].plusSekVisible, c.plusSekVisible[i]) << "at " << samples[i].atMs;
        EXPECT_EQ(samples[i].plusSek, c.plusSek) << "at " << samples[i].atMs;
        EXPECT_EQ(samples[i].ended, c.ends && samples[i].atMs > 7000) << "at " << samples[i].atMs;
    }
    EXPECT_EQ(h.messages.size(), c.ends ? 1u : 0u);
}

// Play time 5 shows 2 from 6000; 8 shows 5. The hit's shot sounds until 6960, and the
// bonus label shows from then for a second.
INSTANTIATE_TEST_SUITE_P(PlayTime, BonusTest,
                         testing::Values(BonusCase{"LargestToSpareWithTwoLeftEndsOnTheNextSecond",
                                                   5,
                                                   3648,
                                                   {"2", "--"},
                                                   {true, true},
                                                   "-3 Sekunden",
                                                   true},
                                         BonusCase{"SmallestToShootWithFiveLeftShowsSevenNext",
                                                   8,
                                                   3237,
                                                   {"5", "7", "7", "6"},
                                                   {true, true, false, false},
                                                   "+3 Sekunden",
                                                   false}),
                         [](const testing::TestParamInfo<BonusCase>& p) {
                             return std::string(p.param.what);
                         });

struct WeaponCase {
    const char* what;
    std::vector<WPoint> rightClicks;  // a second apart, before the first figure
    std::vector<std::string> sync;    // every synchronous sound, the shot last
};

void PrintTo(const WeaponCase& c, std::ostream* os) {
    *os << c.what;
}

class WeaponTest : public testing::TestWithParam<WeaponCase> {};

TEST_P(WeaponTest, TheRightButtonOverTheBlackCyclesTheWeapons) {
    const WeaponCase& c = GetParam();
    GameHarness h(GameHarness::kMinute);
    h.AppearAt(5250);
    std::uint64_t at = 100;
    for (const WPoint& p : c.rightClicks) {
        h.At(at, [&h, p] { h.Click(p.x, p.y, WMouseButton::Right); });
        at += 1000;
    }
    h.At(5260, [&] { h.ClickFigure(); });
    h.EscapeAt(6000);
    h.Play({.probability = 50});
    EXPECT_EQ(Names(h, WSoundMode::Sync), c.sync);
}

constexpr WPoint kBlack = {10, 700};
constexpr WPoint kHelp = {512, 384};  // the key help, in the middle of the screen

INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponTest,
    testing::Values(WeaponCase{"FirstIsPeng", {}, {"PENG"}},
                    WeaponCase{"SecondIsFort", {kBlack}, {"WAFFE", "FORT"}},
                    WeaponCase{"ThirdIsBumm", {kBlack, kBlack}, {"WAFFE", "WAFFE", "BUMM"}},
                    WeaponCase{"ThreeSwitchesComeBackToPeng",
                               {kBlack, kBlack, kBlack},
                               {"WAFFE", "WAFFE", "WAFFE", "PENG"}},
                    // A switch past the third weapon that lands on a fourth would
                    // still sound like the first, but not one switch later.
                    WeaponCase{"FourSwitchesGoRoundToFort",
                               {kBlack, kBlack, kBlack, kBlack},
                               {"WAFFE", "WAFFE", "WAFFE", "WAFFE", "FORT"}},
                    WeaponCase{"OverALabelSwitchesNothing", {kHelp}, {"PENG"}}),
    [](const testing::TestParamInfo<WeaponCase>& p) { return std::string(p.param.what); });

TEST(WeaponTest, AReleaseOverTheFigureSwitchesNothing) {
    GameHarness h(GameHarness::kMinute);
    h.AppearAt(5250);
    h.At(5255, [&] { h.ClickFigure(WMouseButton::Right); });
    h.At(5260, [&] { h.ClickFigure(); });
    h.EscapeAt(6000);
    h.Play({.probability = 50});
    EXPECT_EQ(Names(h, WSoundMode::Sync), std::vector<std::string>{"PENG"});
}

}  // namespace
