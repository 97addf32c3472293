// A signal ends the whole program at once on the virtual clock, whatever waits: queued
// clicks do not play their blocking sounds one after the other first, the table is
// saved, and a name being typed is kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "highscore/HighScoreLocation.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/integration/TopWindow.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/VirtualAudioDevice.h"
#include "w/app/WWinMain.h"
#include "w/media/WSoundPlayer.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The whole program with a sound device on the virtual clock, from a table on disk with
// bytes after it, which only a save drops.
class QuitProgram {
  public:
    QuitProgram() : path_(HighScoreFilePath(HighScoreUse::Save).View()) {
        auto device = std::make_unique<VirtualAudioDevice>(system.Clock(), system.Events());
        device_ = device.get();
        player_ = std::make_unique<WSoundPlayer>(std::move(device));
        system.SetAudio(player_.get());
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << hsc::FileBytes(table) << "trailing";
    }
    ~QuitProgram() { std::filesystem::remove(path_); }

    // Runs the program; `onTop` acts on the window on top every 100 ms of virtual time.
    int Run(const std::function<void(WForm&)>& onTop) {
        step_ = [this, onTop] {
            if (WForm* top = TopWindow())
                onTop(*top);
            system.Script().After(100, step_);
        };
        system.Script().After(100, step_);
        char commandLine[] = "";
        const int code = WinMain(&system, nullptr, commandLine, 1);
        EXPECT_FALSE(system.Script().WatchdogFired());
        return code;
    }
    // Clicks the splash away and starts a game with Alt+S.
    void StartGame(WForm& top) {
        if (top.GetName() == WString("Splash"))
            system.Click(top, 10, 10);
        else if (top.GetName() == WString("Form1"))
            system.PressKey(top, WLetterKey('S'), WModAlt);
    }
    // The signal, `afterMs` from now.
    void SignalAfter(std::uint64_t afterMs) {
        system.Script().After(afterMs, [this] {
            signalledAtMs = system.Clock().NowMs();
            system.Script().RaiseQuitSignal();
        });
    }
    std::string File() const { return ReadFile(path_); }
    std::size_t SoundsStarted() const { return device_->Starts().size(); }

    HeadlessSystem system;
    hsc::Table table = hsc::kDefaults;
    std::uint64_t signalledAtMs = 0;

  private:
    std::string path_;
    VirtualAudioDevice* device_ = nullptr;
    std::unique_ptr<WSoundPlayer> player_;
    std::function<void()> step_;
};

struct QueuedClicks {
    int clicks;
    std::uint64_t signalAfterMs;  // after the clicks arrived
    std::size_t soundsStarted;    // weapon sounds of 810 ms, one after the other
};

void PrintTo(const QueuedClicks& c, std::ostream* os) {
    *os << c.clicks << " clicks, the signal after " << c.signalAfterMs << " ms";
}

class QueuedClicksTest : public testing::TestWithParam<QueuedClicks> {};

TEST_P(QueuedClicksTest, TheSignalEndsTheProgramAtOnceWithTheTableSaved) {
    const QueuedClicks& c = GetParam();
    QuitProgram program;
    bool clicked = false;
    std::uint64_t endedAtMs = 0;
    const int code = program.Run([&](WForm& top) {
        if (top.GetName() != WString("Spiel"))
            return program.StartGame(top);
        if (clicked)
            return;
        clicked = true;
        // On the black, away from the labels and the key help.
        for (int i = 0; i < c.clicks; ++i)
            program.system.Click(top, 40, top.GetHeight() - 60, WMouseButton::Right);
        program.SignalAfter(c.signalAfterMs);
    });
    endedAtMs = program.system.Clock().NowMs();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(endedAtMs, program.signalledAtMs) << "the program went on after the signal";
    EXPECT_EQ(program.SoundsStarted(), c.soundsStarted);
    EXPECT_EQ(program.File(), hsc::FileBytes(program.table)) << "the table was not saved";
}

INSTANTIATE_TEST_SUITE_P(Signals, QueuedClicksTest,
                         testing::Values(QueuedClicks{1, 300, 1}, QueuedClicks{20, 300, 1},
                                         QueuedClicks{20, 1000, 2}, QueuedClicks{200, 1000, 2},
                                         QueuedClicks{200, 5000, 7}));

// How the program is told to end while the name entry holds a typed name.
enum class Ending { Signal, Logout };

void PrintTo(Ending e, std::ostream* os) {
    *os << (e == Ending::Signal ? "a signal" : "the desktop logging out");
}

class EndedInTheNameEntryTest : public testing::TestWithParam<Ending> {};

TEST_P(EndedInTheNameEntryTest, KeepsTheTypedNameAsIfConfirmed) {
    QuitProgram program;
    // A table whose last place a game without a single hit beats.
    program.table[8] = {"ganz unten", "-100 punkte"};
    {
        std::ofstream out(std::string(HighScoreFilePath(HighScoreUse::Save).View()),
                          std::ios::binary | std::ios::trunc);
        out << hsc::FileBytes(program.table);
    }
    bool typed = false;
    const int code = program.Run([&](WForm& top) {
        const WString name = top.GetName();
        if (name == WString("eintrag")) {
            if (typed)
                return;
            typed = true;
            program.system.Type(top, "SigName");
            if (GetParam() == Ending::Signal)
                program.SignalAfter(10);
            else
                program.system.Script().After(10,
                                              [&] { program.system.Script().PostQuitRequest(); });
        } else if (name == WString("Splash") || name == WString("Form1")) {
            program.StartGame(top);
        } else if (name != WString("Spiel")) {
            program.system.PressKey(top, WKey::Enter);  // the message box at the end
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(typed);
    hsc::Table expected = program.table;
    expected[8] = {"SigName", "0 punkte "};
    EXPECT_EQ(program.File(), hsc::FileBytes(expected));
}

INSTANTIATE_TEST_SUITE_P(Endings, EndedInTheNameEntryTest,
                         testing::Values(Ending::Signal, Ending::Logout));

}  // namespace
