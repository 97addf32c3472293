#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
// Two tables of clearly different sizes, so that any mix of them shows.
hsc::Table TableA() {
    return hsc::kDefaults;
}
hsc::Table TableB() {
    hsc::Table table = hsc::kDefaults;
    for (auto& place : table) {
        place.first = std::string(500, 'b');
    }
    return table;
}

// Saves first and second in turn until killed, telling the parent when it begins.
[[noreturn]] void SaveForever(const WString& path, WHighScore& first, WHighScore& second,
                              int readyFd) {
    const char ready = 'r';
    [[maybe_unused]] const ssize_t told = write(readyFd, &ready, 1);
    for (;;) {
        first.SaveToFile(path);
        second.SaveToFile(path);
    }
}

// The kills come at random moments from the start of a save that replaces the table
// with the other one, so most of them land inside a save.
TEST(HighScoreCrash, AKilledSaveLeavesTheOldOrTheNewFile) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const WString path(dir.Path("kobalwig.hsc"));
    const std::string bytesA = hsc::FileBytes(TableA());
    const std::string bytesB = hsc::FileBytes(TableB());
    dir.Write("a.source", bytesA);
    dir.Write("b.source", bytesB);
    dir.Write("kobalwig.hsc", bytesA);
    WHighScore a;
    WHighScore b;
    a.LoadFromFile(WString(dir.Path("a.source")));
    b.LoadFromFile(WString(dir.Path("b.source")));

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    for (int kill = 0; kill < 200; ++kill) {
        const bool holdsA = dir.Read("kobalwig.hsc") == bytesA;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveForever(path, holdsA ? b : a, holdsA ? a : b, ready[1]);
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
        ASSERT_TRUE(bytes == bytesA || bytes == bytesB)
            << "kill " << kill << " left " << bytes.size() << " bytes";
        WHighScore loaded;
        loaded.LoadFromFile(path);
        const hsc::Table contents = hsc::Contents(loaded);
        ASSERT_TRUE(contents == TableA() || contents == TableB());
    }

    // Whatever temporary file the last kill left behind, the next save goes through.
    b.SaveToFile(path);
    EXPECT_EQ(dir.Read("kobalwig.hsc"), bytesB);
}

// Two instances closing at the same moment, each saving its own table: the file is
// always one of the two whole, never a mix, and no temporary file stays behind.
TEST(HighScoreCrash, TwoInstancesSavingAtOnceLeaveOneWholeTable) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const WString path(dir.Path("kobalwig.hsc"));
    const std::string bytesA = hsc::FileBytes(TableA());
    const std::string bytesB = hsc::FileBytes(TableB());
    dir.Write("a.source", bytesA);
    dir.Write("b.source", bytesB);
    WHighScore a;
    WHighScore b;
    a.LoadFromFile(WString(dir.Path("a.source")));
    b.LoadFromFile(WString(dir.Path("b.source")));
    const std::vector<std::string> expectedNames = {"a.source", "b.source", "kobalwig.hsc"};

    int seen[2] = {0, 0};
    for (int round = 0; round < 200; ++round) {
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = fork();
            ASSERT_GE(children[i], 0);
            if (children[i] == 0) {
                close(go[1]);
                char byte = 0;
                // Both wait at the same pipe and start when the parent closes it.
                [[maybe_unused]] const ssize_t got = read(go[0], &byte, 1);
                (i == 0 ? a : b).SaveToFile(path);
                _exit(0);
            }
        }
        close(go[0]);
        close(go[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string bytes = dir.Read("kobalwig.hsc").value_or("<missing>");
        ASSERT_TRUE(bytes == bytesA || bytes == bytesB)
            << "round " << round << " left " << bytes.size() << " bytes";
        ++seen[bytes == bytesA ? 0 : 1];
        ASSERT_EQ(dir.Names(), expectedNames) << "round " << round;
    }
    // Not asserted: which one wins is the scheduler's choice.
    std::printf("first table won %d times, second %d times\n", seen[0], seen[1]);
}
}  // namespace
