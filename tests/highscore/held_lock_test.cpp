// The save at the end of a game while another game keeps its turn at the table: the save
// is tried again on the program's clock for a bounded time, and an entry that still
// cannot reach the file is told to the player, with the file's name, never dropped
// without a word. Each test's table lies in a folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "highscore/eintrag.h"
#include "tests/game/GameHarness.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/core/WStringPrinter.h"
#include "tests/w/system/TempDir.h"
#include "w/system/WFileLock.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"

namespace fs = std::filesystem;

namespace {
// A game of one second that ends at 4000 with 150 points, entered as "Gesperrt". Every
// message box is answered and its text kept.
struct HeldLockGame {
    // afterName: runs that long after the name has been entered, on the program's clock.
    // quitInTheEntry: a quit signal comes while the name is typed, instead of its Enter.
    // The table lies in `folder`, as beside an executable there.
    explicit HeldLockGame(const fs::path& folder, std::function<void()> afterName = {},
                          std::uint64_t afterMs = 0, bool quitInTheEntry = false) {
        h.table.SetFileLocation({WString((folder / "kobalwig").string()), {}, false});
        h.At(3500, [this] { h.spiel.score = 150; });
        h.WhenIdle([this] { Answer(); });
        h.WhenIdle([this, afterName, afterMs, quitInTheEntry] {
            auto* dlg = dynamic_cast<eintrag*>(h.Popup());
            ASSERT_NE(dlg, nullptr) << "no name entry";
            h.system.Type(*dlg, "Gesperrt");
            if (quitInTheEntry) {
                h.system.Script().RaiseQuitSignal();
                return;
            }
            h.system.PressKey(*dlg, WKey::Enter);
            if (afterName) {
                h.system.Script().After(afterMs, afterName);
            }
        });
        h.WhenIdle([this] { Answer(); });
    }
    void Answer() {
        auto* box = dynamic_cast<WMessageBox*>(h.Popup());
        if (box == nullptr) {
            return;
        }
        messages.push_back(std::string(box->MessageLabel()->GetText().View()));
        if (messages.size() == 2) {
            CaptureScreenPng({&h.spiel, box}, "field-save-failed.png");
        }
        h.system.PressKey(*box, WKey::Enter);
    }

    GameHarness h;
    std::vector<std::string> messages;
};

hsc::Table WithTheEntry() {
    hsc::Table table = hsc::kDefaults;
    std::copy_backward(table.begin(), table.end() - 1, table.end());
    table[0] = {"Gesperrt", "150 punkte "};
    return table;
}

class HeldLock : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.IsValid());
        std::ofstream(tablePath, std::ios::binary | std::ios::trunc)
            << hsc::FileBytes(hsc::kDefaults);
        ASSERT_EQ(OnDisk(), hsc::FileBytes(hsc::kDefaults));
        lock.emplace(WFileLock::OnFolder(WString(folder.Path().string()), 0));
        ASSERT_TRUE(lock->IsHeld());
    }

    std::string OnDisk() const {
        WHighScore table;
        table.LoadFromFile(WString(tablePath.string()));
        return hsc::FileBytes(hsc::Contents(table));
    }

    const TempDir folder;
    const fs::path tablePath = folder.Path() / "kobalwig.hsc";
    std::optional<WFileLock> lock;
};

constexpr std::uint64_t kEnd = 4000;
// Four more turns, 250 ms apart on the program's clock.
constexpr std::uint64_t kGivenUp = kEnd + 4 * 250;

TEST_F(HeldLock, AnEntryThatCannotBeSavedIsToldWithTheFilesName) {
    HeldLockGame game(folder.Path());
    testing::internal::CaptureStderr();
    game.h.Play({.playTime = 1});
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(game.messages.size(), 2u) << "the player was not told";
    EXPECT_EQ(game.messages[1],
              "Die Highscores konnten nicht in " + tablePath.string() + " gespeichert werden!");
    EXPECT_EQ(errors,
              "kobalwig: the high scores could not be saved in " + tablePath.string() + "\n");
    EXPECT_EQ(game.h.Now(), kGivenUp) << "the turns were not tried for the time they are given";
    EXPECT_EQ(OnDisk(), hsc::FileBytes(hsc::kDefaults));
    // The run keeps it, and the next save, at the close, tries again.
    EXPECT_EQ(hsc::Contents(game.h.table), WithTheEntry());
    lock.reset();
    EXPECT_TRUE(game.h.table.SaveToFile().entriesKept);
    EXPECT_EQ(OnDisk(), hsc::FileBytes(WithTheEntry()));
}

// The other game ends its turn while ours waits: the entry is saved at the next try, and
// nothing is said.
TEST_F(HeldLock, AnEntryIsSavedOnceTheOtherGamesTurnIsOver) {
    HeldLockGame game(
        folder.Path(), [this] { lock.reset(); }, 300);
    testing::internal::CaptureStderr();
    game.h.Play({.playTime = 1});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game.messages.size(), 1u);
    EXPECT_EQ(game.h.Now(), kEnd + 500);
    EXPECT_EQ(OnDisk(), hsc::FileBytes(WithTheEntry()));
}

// A signal after the name or while it is typed (the name counts as confirmed then): the
// save's pauses end at once, the box that would tell closes at once as the program
// ends, and standard error still names the file.
TEST_F(HeldLock, AQuitIsNotHeldUpByTheRetriesNorByTheBox) {
    for (const bool inTheEntry : {false, true}) {
        SCOPED_TRACE(inTheEntry ? "in the name entry" : "after the name");
        std::optional<HeldLockGame> game;
        const auto quit = [&game] { game->h.system.Script().RaiseQuitSignal(); };
        game.emplace(folder.Path(), inTheEntry ? std::function<void()>{} : quit, 0, inTheEntry);
        testing::internal::CaptureStderr();
        game->h.Play({.playTime = 1});
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "kobalwig: the high scores could not be saved in " + tablePath.string() + "\n");
        EXPECT_EQ(game->h.Now(), kEnd) << "a pause ran on after the quit";
        EXPECT_FALSE(game->h.spiel.IsCreated());
        EXPECT_EQ(OnDisk(), hsc::FileBytes(hsc::kDefaults));
    }
}
}  // namespace
