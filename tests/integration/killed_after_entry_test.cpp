// A new entry is in the file as soon as the name has been entered: a program killed
// right then (a crash, a killed X server, a power cut) has not lost it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "highscore/HighScoreLocation.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/integration/TopWindow.h"
#include "tests/support/HeadlessSystem.h"
#include "w/app/WWinMain.h"

namespace {
// Plays as a player who does not shoot: past the splash, a game started with Alt+S, the
// result acknowledged, the name typed and confirmed with Alt+O. As soon as the
// high-score window, which comes next, is on top, the process is killed.
[[noreturn]] void PlayAndGetKilled(const std::string& name) {
    HeadlessSystem system;
    std::function<void()> step = [&] {
        if (WForm* top = TopWindow()) {
            const WString window = top->GetName();
            if (window == WString("high")) {
                raise(SIGKILL);
            } else if (window == WString("Splash")) {
                system.Click(*top, 10, 10);
            } else if (window == WString("Form1")) {
                system.PressKey(*top, WLetterKey('S'), WModAlt);
            } else if (window == WString("eintrag")) {
                system.Type(*top, name);
                system.PressKey(*top, WLetterKey('O'), WModAlt);
            } else if (window != WString("Spiel")) {
                system.PressKey(*top, WKey::Enter);  // the message box
            }
        }
        system.Script().After(500, step);
    };
    system.Script().After(500, step);
    char commandLine[] = "";
    WinMain(&system, nullptr, commandLine, 1);
    _exit(3);  // the program ended without making the high-score window
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(KilledAfterTheNameEntry, TheEntryIsInTheFile) {
    const std::string path(HighScoreFilePath(HighScoreUse::Save).View());
    // A table whose last place a game without a single hit beats.
    hsc::Table table = hsc::kDefaults;
    table[8] = {"ganz unten", "-100 punkte"};
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << hsc::FileBytes(table);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayAndGetKilled("Zack Weg");
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game did not get as far as the high-score window (status " << status << ")";

    hsc::Table expected = table;
    expected[8] = {"Zack Weg", "0 punkte "};
    EXPECT_EQ(ReadFile(path), hsc::FileBytes(expected));
    std::filesystem::remove(path);
}
}  // namespace
