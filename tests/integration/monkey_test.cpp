// The monkey: the whole program, headless, under seeded random input for ten virtual
// minutes a seed. Closing the start window ends a run; the next run of the same seed
// starts on the file the last one saved, until the seed's time is used up.
//
// A failing seed is printed; KOBALWIG_MONKEY_SEED=<seed> replays it alone, and
// KOBALWIG_MONKEY_MINUTES=<n> gives each seed n virtual minutes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "highscore/HighScoreLocation.h"
#include "tests/integration/Monkey.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/w/system/TempDir.h"
#include "w/app/WWinMain.h"

namespace {
constexpr std::uint64_t kMinuteMs = 60 * 1000;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

struct SeedResult {
    std::uint64_t virtualMs = 0;
    int runs = 0;
    int steps = 0;
    std::set<std::string> reached;
};

SeedResult RunSeed(std::uint32_t seed, std::uint64_t budgetMs) {
    const std::string path(HighScoreFilePath(HighScoreUse::Save).View());
    std::filesystem::remove(path);
    std::mt19937 random(seed);
    SeedResult result;
    while (result.virtualMs < budgetMs && !testing::Test::HasFailure()) {
        HeadlessSystem system(1'700'000'000'000 + static_cast<std::int64_t>(seed) * 7919 +
                              static_cast<std::int64_t>(result.virtualMs));
        Monkey monkey(system, random, path);
        const std::uint64_t startMs = system.VirtualClock().NowMs();
        monkey.Start(startMs + budgetMs - result.virtualMs);
        char commandLine[] = "";
        const int exitCode = WinMain(&system, nullptr, commandLine, 1);
        EXPECT_EQ(exitCode, 0) << "run " << result.runs;
        EXPECT_EQ(mainForm, nullptr);
        EXPECT_TRUE(std::filesystem::exists(path)) << "run " << result.runs << " saved nothing";
        result.virtualMs += system.VirtualClock().NowMs() - startMs;
        result.steps += monkey.Steps();
        result.reached.insert(monkey.Reached().begin(), monkey.Reached().end());
        ++result.runs;
    }
    return result;
}

TEST(Monkey, EveryWindowUnderRandomInputForTenVirtualMinutesASeed) {
    // No browser may start from a link in the credits: an empty desktop has none.
    const TempDir desktop;
    for (const char* variable :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        setenv(variable, desktop.Path().c_str(), 1);
    }
    unsetenv("XDG_CURRENT_DESKTOP");
    std::vector<std::uint32_t> seeds = {1, 2, 3, 4, 5, 6, 7, 8};
    if (const std::uint64_t only = FromEnvironment("KOBALWIG_MONKEY_SEED", 0); only != 0) {
        seeds = {static_cast<std::uint32_t>(only)};
    }
    const std::uint64_t budgetMs = FromEnvironment("KOBALWIG_MONKEY_MINUTES", 10) * kMinuteMs;
    std::set<std::string> reached;
    for (const std::uint32_t seed : seeds) {
        const SeedResult result = RunSeed(seed, budgetMs);
        std::string windows;
        for (const std::string& name : result.reached) {
            windows += " " + name;
        }
        std::printf("seed %u: %.1f virtual minutes, %d runs, %d steps, reached:%s\n", seed,
                    static_cast<double>(result.virtualMs) / kMinuteMs, result.runs, result.steps,
                    windows.c_str());
        std::fflush(stdout);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed
                          << " failed; replay it with KOBALWIG_MONKEY_SEED=" << seed;
            return;
        }
        EXPECT_GE(result.virtualMs, budgetMs);
        reached.insert(result.reached.begin(), result.reached.end());
    }
    if (seeds.size() > 1) {
        for (const char* window : {"Splash", "Form1", "Spiel", "message box", "eintrag", "high"}) {
            EXPECT_EQ(reached.count(window), 1u) << "no seed reached " << window;
        }
    }
}
}  // namespace
