#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "highscore/WHighScore.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/system/TempDir.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMiB = 1024 * 1024;

// What a run of the program does with the file: the defaults, then the file over them,
// a game's entry, and the save at the close. It runs in a child process as an ordinary
// user, so that permission bits count even when the tests run as root. The exit code
// says what the load gave: 0 the defaults, 1 another table, 2 the load never returned.
int RunThePlayersSession(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(3);
        }
        alarm(10);  // a blocked open ends the child instead of the test run
        WHighScore table;
        table.SetDefaults();
        table.LoadFromFile(WString(path));
        alarm(0);
        const bool defaults = hsc::Contents(table) == hsc::kDefaults;
        table.InsertScore(1, "500");
        table.InsertName(1, "neu");
        table.SaveToFile(WString(path));
        _exit(defaults ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

// What is at the path, as far as a test can tell it apart: kind, mode and bytes.
std::string Describe(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        return "nothing";
    }
    std::string out = std::to_string(info.st_mode) + " ";
    if (S_ISDIR(info.st_mode)) {
        for (const auto& entry : fs::directory_iterator(path)) {
            out += entry.path().filename().string() + " ";
        }
    } else if (S_ISREG(info.st_mode)) {
        out += std::to_string(info.st_size) + " ";
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file != nullptr) {
            for (int c; (c = std::getc(file)) != EOF;) {
                out += static_cast<char>(c);
            }
            std::fclose(file);
        }
    }
    return out;
}

struct Case {
    const char* what;
    std::function<void(const TempDir&)> prepare;  // makes kobalwig.hsc
    bool replaced;                                // whether the save may replace it
};

const std::string kPlayersTable = [] {
    hsc::Table table = hsc::kDefaults;
    table[0] = {"meine beste", "400 punkte "};
    return hsc::FileBytes(table);
}();

// A file that exists but gives no table keeps the player's scores or something else of
// value: the run goes on with the defaults, and its save leaves the file byte for byte.
// Only a missing file is written, and a readable one, even at 1 MiB.
TEST(HighScoreFileThatCannotBeRead, IsNeverOverwritten) {
    const Case cases[] = {
        {"missing", [](const TempDir&) {}, true},
        {"no read permission",
         [](const TempDir& dir) {
             dir.Write("kobalwig.hsc", kPlayersTable);
             chmod(dir.Path("kobalwig.hsc").c_str(), 0);
         },
         false},
        {"directory",
         [](const TempDir& dir) {
             fs::create_directory(dir.Path("kobalwig.hsc"));
             dir.Write("kobalwig.hsc/inside", "x");
         },
         false},
        {"FIFO", [](const TempDir& dir) { mkfifo(dir.Path("kobalwig.hsc").c_str(), 0666); }, false},
        {"exactly 1 MiB, read",
         [](const TempDir& dir) {
             dir.Write("kobalwig.hsc",
                       kPlayersTable + std::string(kMiB - kPlayersTable.size(), 'x'));
             // The player's own: a file that the player may not write is not replaced.
             ASSERT_EQ(chown(dir.Path("kobalwig.hsc").c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(dir.IsValid());
        ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
        c.prepare(dir);
        const std::string path = dir.Path("kobalwig.hsc");
        const std::string before = Describe(path);

        const int loaded = RunThePlayersSession(path);
        ASSERT_NE(loaded, 2) << "the load did not return";
        ASSERT_TRUE(loaded == 0 || loaded == 1) << "exit " << loaded;
        if (c.replaced) {
            EXPECT_NE(Describe(path), before);
            WHighScore table;
            table.LoadFromFile(WString(path));
            EXPECT_EQ(table.GetNameLine(1), WString("||| neu |||"));
        } else {
            EXPECT_EQ(loaded, 0) << "the table was not left at the defaults";
            EXPECT_EQ(Describe(path), before) << "the file was changed";
        }
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"kobalwig.hsc"})
            << "something was left beside the file";
    }
}
}  // namespace
