#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "highscore/WHighScore.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/system/TempDir.h"

namespace {
// One whole table: 18 texts, each ended by its NUL. A torn file is cut short and ends
// early, and an emptied one has none.
bool IsOneWholeTable(const std::string& bytes) {
    return !bytes.empty() && bytes.back() == '\0' &&
           std::count(bytes.begin(), bytes.end(), '\0') == 18;
}

std::vector<std::string> LeftTemporaries(const TempDir& dir) {
    std::vector<std::string> left;
    for (const std::string& name : dir.Names()) {
        if (name.starts_with("kobalwig.hsc.tmp-")) {
            left.push_back(name);
        }
    }
    return left;
}

// Enters one score after another, each by a game of its own that loads the table and
// saves it, until killed; tells the parent when it begins. Names of changing length
// change the file's size with every save.
[[noreturn]] void EnterForever(const WString& path, int readyFd) {
    const char ready = 'r';
    [[maybe_unused]] const ssize_t told = write(readyFd, &ready, 1);
    for (int round = 0;; ++round) {
        WHighScore table;
        table.SetDefaults();
        table.LoadFromFile(path);
        table.EnterScore(61 + round % 200, WString(std::string(1 + round % 700, 'k')));
        table.SaveToFile(path);
    }
}

// The kills come at random moments of a loop of saves, so most of them land inside one.
// Whatever temporary files they leave, the next save removes them.
TEST(HighScoreCrash, AKilledSaveLeavesAWholeTableAndTheNextSaveClearsUp) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const WString path(dir.Path("kobalwig.hsc"));
    dir.Write("kobalwig.hsc", hsc::FileBytes(hsc::kDefaults));

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    for (int kill = 0; kill < 200; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            EnterForever(path, ready[1]);
        }
        close(ready[1]);
        char signal = 0;
        const ssize_t got = read(ready[0], &signal, 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the child never started";

        const std::string bytes = dir.Read("kobalwig.hsc").value_or("<missing>");
        ASSERT_TRUE(IsOneWholeTable(bytes))
            << "kill " << kill << " left " << bytes.size() << " bytes";
    }
    const std::size_t leftByKills = LeftTemporaries(dir).size();
    // As a kill between making the temporary file and the rename leaves one.
    dir.Write("kobalwig.hsc.tmp-Kil1ed00", hsc::FileBytes(hsc::kDefaults));

    WHighScore table;
    table.SetDefaults();
    table.LoadFromFile(path);
    table.EnterScore(500, "nach den Kills");
    table.SaveToFile(path);
    EXPECT_EQ(table.GetNameLine(1), WString("||| nach den Kills |||"));
    WHighScore reloaded;
    reloaded.LoadFromFile(path);
    EXPECT_EQ(hsc::Contents(reloaded), hsc::Contents(table));
    EXPECT_EQ(LeftTemporaries(dir), std::vector<std::string>{});
    std::printf("the kills left %zu temporary files\n", leftByKills);
}

// Games that loaded the same table, entering a score each and closing at the same
// moment, in every order the scheduler picks: every entry is in the file, as far as
// nine places hold them, and no temporary file stays behind.
TEST(HighScoreCrash, GamesSavingAtOnceKeepEveryEntry) {
    constexpr int kEveryTurnMs = 120'000;
    // The games take turns by the folder: nothing but the table is left in it.
    const std::vector<std::string> expectedNames = {"kobalwig.hsc"};
    for (const int games : {2, 3, 10}) {
        for (int round = 0; round < 30; ++round) {
            SCOPED_TRACE(std::to_string(games) + " games, round " + std::to_string(round));
            TempDir dir;
            ASSERT_TRUE(dir.IsValid());
            const WString path(dir.Path("kobalwig.hsc"));
            // Round 0 starts without a file, so that the first save makes it.
            if (round > 0) {
                dir.Write("kobalwig.hsc", hsc::FileBytes(hsc::kDefaults));
            }
            int go[2];
            ASSERT_EQ(pipe(go), 0);
            std::vector<pid_t> children;
            for (int game = 0; game < games; ++game) {
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    close(go[1]);
                    WHighScore table;
                    table.SetDefaults();
                    table.LoadFromFile(path);
                    // All wait at the same pipe and go on when the parent closes it.
                    char byte = 0;
                    [[maybe_unused]] const ssize_t got = read(go[0], &byte, 1);
                    table.EnterScore(101 + game, WString::Format("spiel %i", game));
                    // Each waits for the others' turns as long as they take: on a loaded
                    // machine ten saves in a row outlast a game's own patience, and the
                    // merge is what this test holds, not that patience.
                    const WSharedFileUpdate update = table.SaveToFile(path, kEveryTurnMs);
                    // Unchanged: the nine places already hold better scores than this one.
                    const bool saved = update == WSharedFileUpdate::Written ||
                                       update == WSharedFileUpdate::Unchanged;
                    _exit(saved ? 0 : 10 + static_cast<int>(update));
                }
                children.push_back(child);
            }
            close(go[0]);
            close(go[1]);
            for (const pid_t child : children) {
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "a game's save ended with " << WEXITSTATUS(status);
            }
            // The best first: the games' scores, then the defaults below them.
            hsc::Table expected;
            for (std::size_t place = 0; place < expected.size(); ++place) {
                const int game = games - 1 - static_cast<int>(place);
                expected[place] = game >= 0
                                      ? hsc::Place{"spiel " + std::to_string(game),
                                                   std::to_string(101 + game) + " punkte "}
                                      : hsc::kDefaults[place - static_cast<std::size_t>(games)];
            }
            EXPECT_EQ(dir.Read("kobalwig.hsc"), hsc::FileBytes(expected));
            ASSERT_EQ(dir.Names(), expectedNames);
        }
    }
}
}  // namespace
