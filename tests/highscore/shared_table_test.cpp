// Several games sharing one table file: each save applies that game's own entries to what
// is on disk at that moment, so no game undoes another's.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>

#include "highscore/WHighScore.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/core/WStringPrinter.h"
#include "tests/w/system/TempDir.h"

namespace {
class SharedTable : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.IsValid());
        dir.Write("kobalwig.hsc", hsc::FileBytes(hsc::kDefaults));
    }

    WString Path() const { return WString(dir.Path("kobalwig.hsc")); }
    // A game at its start window: the defaults, then the file.
    void Start(WHighScore& game) const {
        game.SetDefaults();
        game.LoadFromFile(Path());
    }
    hsc::Table OnDisk() const {
        WHighScore table;
        table.LoadFromFile(Path());
        return hsc::Contents(table);
    }
    ino_t Inode() const {
        struct stat info {};
        return stat(dir.Path("kobalwig.hsc").c_str(), &info) == 0 ? info.st_ino : 0;
    }

    TempDir dir;
};

// The defaults with entries put in one after another, each at its place then.
hsc::Table WithEntries(std::initializer_list<std::pair<std::size_t, hsc::Place>> entries) {
    hsc::Table table = hsc::kDefaults;
    for (const auto& [place, entry] : entries) {
        std::copy_backward(table.begin() + static_cast<std::ptrdiff_t>(place - 1), table.end() - 1,
                           table.end());
        table[place - 1] = entry;
    }
    return table;
}

// A waits at its start window while B plays, enters and closes; then A closes.
TEST_F(SharedTable, AGameThatEnteredNothingKeepsAnotherGamesEntry) {
    WHighScore a;
    WHighScore b;
    Start(a);
    Start(b);
    b.EnterScore(90, "Bplayer");
    b.SaveToFile(Path());
    const ino_t afterB = Inode();
    a.SaveToFile(Path());
    EXPECT_EQ(OnDisk(), WithEntries({{4, {"Bplayer", "90 punkte "}}}));
    EXPECT_EQ(Inode(), afterB) << "a game that changed nothing wrote the file";
    // What A shows stays what A loaded and entered itself.
    EXPECT_EQ(hsc::Contents(a), hsc::kDefaults);
}

TEST_F(SharedTable, EachGamesEntriesGoIntoWhatIsOnDiskInTheOrderMade) {
    WHighScore a;
    WHighScore b;
    Start(a);
    Start(b);
    a.EnterScore(96, "a1");
    a.EnterScore(96, "a2");  // below a1, which it ties with
    b.EnterScore(96, "b1");
    b.EnterScore(120, "b2");
    b.SaveToFile(Path());
    a.SaveToFile(Path());
    EXPECT_EQ(OnDisk(), WithEntries({{1, {"b2", "120 punkte "}},
                                     {3, {"b1", "96 punkte "}},
                                     {4, {"a1", "96 punkte "}},
                                     {5, {"a2", "96 punkte "}}}));
}

// The end of a game saves at once, and the close saves again: the entry goes in once.
TEST_F(SharedTable, ASecondSaveDoesNotEnterTheSameEntryAgain) {
    WHighScore a;
    WHighScore b;
    Start(a);
    Start(b);
    a.EnterScore(99, "einmal");
    a.SaveToFile(Path());
    b.EnterScore(98, "b");
    b.SaveToFile(Path());
    a.SaveToFile(Path());
    EXPECT_EQ(OnDisk(), WithEntries({{2, {"einmal", "99 punkte "}}, {3, {"b", "98 punkte "}}}));
}

// An entry that no longer beats place 9 of the table on disk is dropped there.
TEST_F(SharedTable, AnEntryPushedOutByOthersIsNotForcedIn) {
    WHighScore a;
    Start(a);
    a.EnterScore(61, "knapp");
    for (int game = 0; game < 9; ++game) {
        WHighScore other;
        Start(other);
        other.EnterScore(200 + game, "besser");
        other.SaveToFile(Path());
    }
    a.SaveToFile(Path());
    for (const auto& [name, score] : OnDisk()) {
        EXPECT_EQ(name, "besser");
    }
}

// While another game holds the lock, a save writes nothing; the entry waits for the
// next save, which finds the lock free.
TEST_F(SharedTable, ASaveWithoutTheLockWritesNothingAndTheEntryWaits) {
    WHighScore a;
    Start(a);
    a.EnterScore(150, "wartet");
    const int held = open(dir.Path("kobalwig.hsc.lock").c_str(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    a.SaveToFile(Path());
    EXPECT_EQ(OnDisk(), hsc::kDefaults);
    close(held);
    a.SaveToFile(Path());
    EXPECT_EQ(OnDisk(), WithEntries({{1, {"wartet", "150 punkte "}}}));
}

// With no file there, the game's whole table is written, as at a first start.
TEST_F(SharedTable, AMissingFileGetsTheWholeTableOfTheGame) {
    WHighScore a;
    Start(a);
    a.EnterScore(80, "neu");
    ASSERT_EQ(unlink(dir.Path("kobalwig.hsc").c_str()), 0);
    a.SaveToFile(Path());
    EXPECT_EQ(OnDisk(), hsc::Contents(a));
    EXPECT_EQ(OnDisk(), WithEntries({{6, {"neu", "80 punkte "}}}));
}
}  // namespace
