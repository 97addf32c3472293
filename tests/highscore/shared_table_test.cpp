// Several games sharing one table file: each save applies that game's own entries to what
// is on disk at that moment, so no game undoes another's.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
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

// While another game has its turn, by the folder or, as older games take it, by the
// lock file beside the table, a save writes nothing; the entry waits for the next save,
// which finds the turn free.
TEST_F(SharedTable, ASaveWithoutItsTurnWritesNothingAndTheEntryWaits) {
    dir.Write("kobalwig.hsc.lock", "");
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "the folder" : "an older game's lock file");
        dir.Write("kobalwig.hsc", hsc::FileBytes(hsc::kDefaults));
        WHighScore a;
        Start(a);
        a.EnterScore(150, "wartet");
        {
            const int held =
                open(folder ? dir.Path().c_str() : dir.Path("kobalwig.hsc.lock").c_str(), O_RDONLY);
            ASSERT_GE(held, 0);
            ASSERT_EQ(flock(held, LOCK_EX), 0);
            EXPECT_EQ(a.SaveToFile(Path(), 20), WSharedFileUpdate::Busy);
            EXPECT_EQ(OnDisk(), hsc::kDefaults);
            close(held);
        }
        EXPECT_EQ(a.SaveToFile(Path()), WSharedFileUpdate::Written);
        EXPECT_EQ(OnDisk(), WithEntries({{1, {"wartet", "150 punkte "}}}));
    }
}

// Whatever another user of the folder puts where older games kept their lock file, the
// saves go on. The game runs in a child as an ordinary user, so that another user's
// private file is one it cannot open even when the tests run as root.
TEST_F(SharedTable, NothingAtTheOlderLockFilesNameStopsTheSaves) {
    const bool root = geteuid() == 0;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    const std::string lock = dir.Path("kobalwig.hsc.lock");
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a directory", [&] { mkdir(lock.c_str(), 0755); }},
        {"a FIFO", [&] { mkfifo(lock.c_str(), 0644); }},
        {"a symbolic link", [&] { symlink(dir.Path("elsewhere").c_str(), lock.c_str()); }},
        {"another user's 0600 file",
         [&] {
             close(open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
             chown(lock.c_str(), 65533, 65533);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!root && std::string(c.what).starts_with("another user")) {
            continue;
        }
        std::filesystem::remove_all(lock);
        c.plant();
        dir.Write("kobalwig.hsc", hsc::FileBytes(hsc::kDefaults));
        ASSERT_EQ(chmod(dir.Path("kobalwig.hsc").c_str(), 0666), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (root && (setgid(65534) != 0 || setuid(65534) != 0)) {
                _exit(3);
            }
            WHighScore game;
            Start(game);
            game.EnterScore(150, "trotzdem");
            _exit(game.SaveToFile(Path()) == WSharedFileUpdate::Written ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(OnDisk(), WithEntries({{1, {"trotzdem", "150 punkte "}}}));
        EXPECT_FALSE(dir.Exists("elsewhere")) << "the link was followed";
    }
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
