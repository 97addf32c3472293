#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "highscore/HighScoreLocation.h"
#include "tests/highscore/ChildProcess.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/core/WStringPrinter.h"
#include "tests/w/system/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Where the file goes when the program's folder may or may not be written. Every case
// has HOME set; XDG_DATA_HOME is absolute, unset, relative (which the rules ignore) or
// below a plain file, where no folder can be made.
struct Case {
    const char* what;
    bool programWritable;
    std::optional<std::string> dataHome;   // relative to the sandbox unless it starts "rel:"
    const char* file;                      // where the table ends up, nullptr for nowhere
    std::vector<const char*> madeFolders;  // folders the program must make with mode 0700
};

const Case kCases[] = {
    {"writable program folder", true, "daten", "spiel/kobalwig.hsc", {}},
    {"read-only program folder, XDG_DATA_HOME set",
     false,
     "daten",
     "daten/kobalwig/kobalwig.hsc",
     {"daten/kobalwig"}},
    {"read-only program folder, XDG_DATA_HOME unset",
     false,
     std::nullopt,
     "heim/.local/share/kobalwig/kobalwig.hsc",
     {"heim/.local", "heim/.local/share", "heim/.local/share/kobalwig"}},
    {"read-only program folder, XDG_DATA_HOME relative",
     false,
     "rel:daten",
     "heim/.local/share/kobalwig/kobalwig.hsc",
     {"heim/.local", "heim/.local/share", "heim/.local/share/kobalwig"}},
    {"read-only program folder, data folder cannot be made", false, "datei/daten", nullptr, {}},
};

// Root may write into any folder, so as root the program runs as nobody, as a player
// would run an installed game.
std::optional<std::pair<uid_t, gid_t>> PlayerUser() {
    if (geteuid() != 0) {
        return std::nullopt;
    }
    const passwd* nobody = getpwnam("nobody");
    return std::make_pair(nobody ? nobody->pw_uid : 65534, nobody ? nobody->pw_gid : 65534);
}

std::set<std::string> RegularFiles(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.insert(fs::relative(entry.path(), root).string());
        }
    }
    return files;
}

void GiveTo(const fs::path& path, std::pair<uid_t, gid_t> user) {
    ASSERT_EQ(lchown(path.c_str(), user.first, user.second), 0) << path;
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class Sandbox {
  public:
    explicit Sandbox(const Case& c) {
        fs::create_directories(dir.Path() / "spiel");
        fs::create_directories(dir.Path() / "heim");
        fs::create_directories(dir.Path() / "anderswo");
        fs::copy_file(HSC_TOOL, dir.Path() / "spiel/kobalwig");
        dir.Write("datei", "kein Ordner");
        options.environment = {{"HOME", dir.Path("heim")}};
        if (!c.dataHome) {
            options.environment.emplace_back("XDG_DATA_HOME", std::nullopt);
        } else if (c.dataHome->starts_with("rel:")) {
            options.environment.emplace_back("XDG_DATA_HOME", c.dataHome->substr(4));
        } else {
            options.environment.emplace_back("XDG_DATA_HOME", dir.Path(*c.dataHome));
        }
        options.user = PlayerUser();
        if (options.user) {
            GiveTo(dir.Path(), *options.user);
            for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
                GiveTo(entry.path(), *options.user);
            }
        }
        if (!c.programWritable) {
            fs::permissions(
                dir.Path() / "spiel",
                fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove);
        }
    }
    ~Sandbox() {
        fs::permissions(dir.Path() / "spiel", fs::perms::owner_all, fs::perm_options::add);
    }

    ChildResult Run(std::vector<std::string> args) {
        return RunProgram((dir.Path() / "spiel/kobalwig").string(), std::move(args),
                          dir.Path("anderswo"), options);
    }

    TempDir dir;
    ChildOptions options;
};

std::string Lines(const hsc::Table& table) {
    std::string out;
    for (const auto& [name, score] : table) {
        out += "||| " + name + " |||\t" + score + "\n";
    }
    return out;
}

TEST(HighScoreLocationRule, TheTableIsKeptWhereTheRuleSaysAndNowhereElse) {
    hsc::Table entered = hsc::kDefaults;
    std::copy_backward(entered.begin(), entered.end() - 1, entered.end());
    entered[0] = {"neu", "130 punkte "};

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox(c);
        ASSERT_TRUE(sandbox.dir.IsValid());
        std::set<std::string> before = RegularFiles(sandbox.dir.Path());

        const ChildResult first = sandbox.Run({"neu", "130"});
        EXPECT_EQ(first.exitCode, 0);
        EXPECT_EQ(first.errors, "");
        EXPECT_EQ(first.output, Lines(entered));
        // The next run reads the table back from the same place.
        const ChildResult second = sandbox.Run({});
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_EQ(second.errors, "");
        EXPECT_EQ(second.output, Lines(c.file ? entered : hsc::kDefaults));

        if (c.file) {
            EXPECT_EQ(sandbox.dir.Read(c.file), hsc::FileBytes(entered));
            // Only the table: games take turns by its folder, not by a file beside it.
            before.insert(c.file);
        }
        EXPECT_EQ(RegularFiles(sandbox.dir.Path()), before);
        for (const char* folder : c.madeFolders) {
            EXPECT_EQ(ModeOf(sandbox.dir.Path() / folder), 0700u) << folder;
        }
    }
}
// The packaged game keeps the table in the data folder even where it may write beside
// itself, as root may in /usr/games; every other build keeps it beside itself there.
TEST(HighScoreLocationRule, AnInstalledGameNeverKeepsItBesideItself) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const WString executable(dir.Path("kobalwig"));
    const WString dataHome(dir.Path("daten"));
    for (const HighScoreUse use : {HighScoreUse::Load, HighScoreUse::Save}) {
        EXPECT_EQ(HighScoreFilePath(use, {executable, dataHome, false}),
                  WString(dir.Path("kobalwig.hsc")));
        EXPECT_EQ(HighScoreFilePath(use, {executable, dataHome, true}),
                  WString(dir.Path("daten/kobalwig/kobalwig.hsc")));
    }
    EXPECT_EQ(ModeOf(dir.Path() / "daten/kobalwig"), 0700u);
}
}  // namespace
