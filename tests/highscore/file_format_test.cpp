/*
 * Pins down the bytes of the high score file and how damaged or oversized files load. A table is
 * nine places, best first, each a name and a score text in single-byte characters, and each text
 * ends with a NUL, which makes 18. The tests write bytes, load them into a WHighScore, compare the
 * places, and often save again to compare the bytes. The fixture's helpers share one file in a
 * temporary folder, so what one call leaves there is what the next load or save meets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "highscore/WHighScore.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/core/WStringPrinter.h"
#include "tests/w/system/TempDir.h"

using namespace std::string_literals;

namespace {
class HighScoreFile : public testing::Test {
  protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test works without
    // its folder.
    void SetUp() override { ASSERT_TRUE(dir.IsValid()); }

    WString Path() const { return WString(dir.Path("kobalwig.hsc")); }
    // Saves over whatever the file holds and returns the new bytes. The fallback text has no NUL,
    // so it cannot pass for a table.
    std::string Saved(WHighScore& table) {
        table.SaveToFile(Path());
        return dir.Read("kobalwig.hsc").value_or("<no file>");
    }
    // Leaves the bytes in the file, so that a caller can load them again from Path().
    hsc::Table Loaded(std::string_view bytes) {
        dir.Write("kobalwig.hsc", bytes);
        WHighScore table;
        // The defaults go in first to show that a load replaces all nine places: one it left alone
        // would still hold a default name.
        table.SetDefaults();
        table.LoadFromFile(Path());
        return hsc::Contents(table);
    }

    TempDir dir;
};

TEST_F(HighScoreFile, TheDefaultTableFile) {
    WHighScore table;
    table.SetDefaults();
    // The s suffix keeps the NULs, at which a plain literal would end. Each text has its own
    // literal because \0 right before 100 would be read as the octal escape \010.
    EXPECT_EQ(Saved(table),
              "glumm optimuffke\0"
              "100 punkte\0"
              "tilla wumm\0"
              "95 punkte\0"
              "ferko lamm\0"
              "90 punkte\0"
              "rubi kess\0"
              "85 punkte\0"
              "uffo pi-mahl\0"
              "80 punkte\0"
              "gnarz vom berg\0"
              "75 punkte\0"
              "kleckerbolz\0"
              "70 punkte\0"
              "lumenBoy\0"
              "65 punkte\0"
              "flinke feder\0"
              "60 punkte\0"s);
}

TEST_F(HighScoreFile, InsertedEntriesKeepTheirTrailingBlank) {
    WHighScore table;
    table.SetDefaults();
    // An entry takes both calls, with the same place. The stored score gets " punkte " with a
    // blank at its end, which the default texts do not have.
    table.InsertScore(1, "150");
    table.InsertName(1, "neu");
    EXPECT_TRUE(
        Saved(table).starts_with("neu\0"
                                 "150 punkte \0"
                                 "glumm optimuffke\0"s));
}

TEST_F(HighScoreFile, RoundTripOfBlanksUmlautsAndAnEmptyName) {
    WHighScore table;
    table.SetDefaults();
    table.InsertScore(1, "150");
    table.InsertName(1, WString::FromUtf8("  Jürgen Groß-Öhlmann  "));
    // Places count from 1. After the first entry the scores run 150, 100, 95, so 99 belongs at
    // place 3.
    table.InsertScore(3, "99");
    table.InsertName(3, "");
    const std::string bytes = Saved(table);
    EXPECT_TRUE(
        bytes.starts_with("  J\xFCrgen Gro\xDF-\xD6hlmann  \0"
                          "150 punkte \0"s));
    // The first NUL ends the score text of place 2 and the second is the whole of the empty name.
    EXPECT_NE(bytes.find("\0\0"
                         "99 punkte \0"s),
              std::string::npos);

    WHighScore loaded;
    // No defaults are set here, so everything in this table comes from the file.
    loaded.LoadFromFile(Path());
    EXPECT_EQ(hsc::Contents(loaded), hsc::Contents(table));
    EXPECT_EQ(loaded.GetNameLine(3), WString("|||  |||"));
    EXPECT_EQ(Saved(loaded), bytes);
}

// One file content, the places it loads as, and the bytes after a save. A save always fills up to
// 18 NULs, so a short file comes back longer.
struct LoadCase {
    const char* what;
    std::string bytes;
    hsc::Table table;
    std::string saved;  // what saving the loaded table gives
};

std::string Nuls(std::size_t count) {
    return std::string(count, '\0');
}

TEST_F(HighScoreFile, LoadsWhatTheFileHolds) {
    const std::string defaults = hsc::FileBytes(hsc::kDefaults);
    // The braces make all nine places empty; a test then fills in those the file reaches.
    hsc::Table twoPlaces{};
    twoPlaces[0] = {"a b", "100 punkte"};
    twoPlaces[1] = {"c", "9 punkte "};
    // A text cut off by the end of the file counts as far as it goes, here "bo" with an empty
    // score. The file has two NULs, so the save adds 16.
    hsc::Table partial{};
    partial[0] = {"a", "100 punkte"};
    partial[1] = {"bo", ""};
    hsc::Table lastCut = hsc::kDefaults;
    // "60 punkte" and its NUL are ten bytes; without the last five, "60 pu" is left. Index 8 is
    // place 9.
    lastCut[8].second = "60 pu";
    hsc::Table noNumber = hsc::kDefaults;
    noNumber[8].second = "viele punkte";

    const LoadCase cases[] = {
        {"empty file", "", hsc::Table{}, Nuls(18)},
        {"only NULs", Nuls(18), hsc::Table{}, Nuls(18)},
        {"two places",
         "a b\0"
         "100 punkte\0"
         "c\0"
         "9 punkte \0"s,
         twoPlaces,
         "a b\0"
         "100 punkte\0"
         "c\0"
         "9 punkte \0"s +
             Nuls(14)},
        {"ends inside a name",
         "a\0"
         "100 punkte\0"
         "bo"s,
         partial,
         "a\0"
         "100 punkte\0"
         "bo"s +
             Nuls(16)},
        {"ends inside the last text", defaults.substr(0, defaults.size() - 5), lastCut,
         defaults.substr(0, defaults.size() - 5) + Nuls(1)},
        {"bytes after the last NUL", defaults + "rest\0mehr"s, hsc::kDefaults, defaults},
        {"text that is no number", hsc::FileBytes(noNumber), noNumber, hsc::FileBytes(noNumber)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Loaded(c.bytes), c.table);
        // Loaded has left the case's bytes in the file. This table starts without defaults, and
        // its save must still write the full 18 texts.
        WHighScore table;
        table.LoadFromFile(Path());
        EXPECT_EQ(Saved(table), c.saved);
    }
}

TEST_F(HighScoreFile, ATextThatIsNoNumberIsWorthZeroAndShownUnchanged) {
    hsc::Table damaged = hsc::kDefaults;
    damaged[8].second = "viele punkte";
    dir.Write("kobalwig.hsc", hsc::FileBytes(damaged));
    WHighScore table;
    table.LoadFromFile(Path());
    EXPECT_EQ(table.GetScoreText(9), WString("viele punkte"));
    // The value is worked out from the text when asked for, so the damaged text itself stays as it
    // was for display and for the next save.
    EXPECT_EQ(WHighScore::GetScoreValue(table.GetScoreText(9)), 0);
}

TEST_F(HighScoreFile, AVeryLongName) {
    hsc::Table table = hsc::kDefaults;
    table[4].first = std::string(100000, 'x');
    EXPECT_EQ(Loaded(hsc::FileBytes(table)), table);
    WHighScore loaded;
    loaded.LoadFromFile(Path());
    // The 100000 characters of the name and four on either side for the frame.
    EXPECT_EQ(loaded.GetNameLine(5).GetLength(), 100008u);
    EXPECT_EQ(Saved(loaded), hsc::FileBytes(table));
}

// Whatever loads saves to a file that loads again to the same table: a table that would
// not fit into the largest file the loader reads loses the end of its longest text, at
// the load already.
TEST_F(HighScoreFile, WhatLoadsSavesToAFileThatLoadsAlike) {
    constexpr std::size_t kMiB = WHighScore::kLargestFile;
    std::string fiveNuls(kMiB, 'n');
    // The texts between these NULs are 10, 9, 9, 499969 and 99999 long, and the rest after the
    // last is shorter than the fourth, so the fourth is the one to be cut.
    for (const std::size_t at : {10u, 20u, 30u, 500000u, 600000u}) {
        fiveNuls[at] = '\0';
    }
    // A saved table needs 18 NULs, so its texts may fill the limit less 18. A file of 1 MiB with 5
    // NULs needs 13 more, which its longest text gives up: 500000 - 31 - 13 = 499956.
    const struct {
        const char* what;
        std::string bytes;
        std::size_t longestKept;  // what is left of the longest text
    } cases[] = {
        {"1 MiB without NUL", std::string(kMiB, 'x'), kMiB - 18},
        {"1 MiB with 5 NULs", fiveNuls, 500000 - 31 - 13},
        {"1 MiB - 17 without NUL", std::string(kMiB - 17, 'x'), kMiB - 18},
        {"1 MiB - 18 without NUL, which fits", std::string(kMiB - 18, 'x'), kMiB - 18},
        // Only the first MiB of a text that runs past it is read.
        {"2 MiB without NUL", std::string(2 * kMiB, 'x'), kMiB - 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("kobalwig.hsc", c.bytes);
        WHighScore loaded;
        loaded.LoadFromFile(Path());
        std::size_t longest = 0;
        for (const auto& [name, score] : hsc::Contents(loaded)) {
            longest = std::max({longest, name.size(), score.size()});
        }
        EXPECT_EQ(longest, c.longestKept);

        // Saved where no file is, the table as loaded.
        const WString saved(dir.Path("saved.hsc"));
        // A file left by the case before would take part in this save. Removing one that does not
        // exist is no error.
        std::filesystem::remove(saved.GetText());
        loaded.SaveToFile(saved);
        ASSERT_LE(dir.Read("saved.hsc").value_or("").size(), kMiB);
        WHighScore again;
        again.LoadFromFile(saved);
        EXPECT_EQ(hsc::Contents(again), hsc::Contents(loaded));

        // An entry applied to the file itself: still within the limit, and it loads.
        loaded.EnterScore(500, "neu");
        loaded.SaveToFile(Path());
        ASSERT_LE(dir.Read("kobalwig.hsc").value_or("").size(), kMiB);
        WHighScore entered;
        entered.LoadFromFile(Path());
        EXPECT_EQ(entered.GetNameLine(1), WString("||| neu |||"));
    }
}

// The format ends at the 18th NUL: what follows is not read, however large the file,
// and the table loads whole. A save puts the table back without it.
TEST_F(HighScoreFile, BytesAfterTheTableAreIgnoredWhateverTheFilesSize) {
    constexpr std::size_t kMiB = WHighScore::kLargestFile;
    hsc::Table table = hsc::kDefaults;
    table[0] = {"meine beste", "400 punkte "};
    // The last two sizes take the file past kLargestFile although the table in it is small; the
    // limit must not cost it any place.
    for (const std::size_t after : {std::size_t{1}, kMiB, 2 * kMiB}) {
        SCOPED_TRACE(std::to_string(after) + " bytes after the table");
        dir.Write("kobalwig.hsc", hsc::FileBytes(table) + std::string(after, 'r'));
        WHighScore loaded;
        loaded.SetDefaults();
        loaded.LoadFromFile(Path());
        EXPECT_EQ(hsc::Contents(loaded), table);
        // 61 beats just the 60 of place 9, so the new entry replaces that one and the other eight
        // stay as they are.
        loaded.EnterScore(61, "neu");
        EXPECT_EQ(loaded.SaveToFile(Path()), WSharedFileUpdate::Written);
        hsc::Table entered = table;
        entered[8] = {"neu", "61 punkte "};
        EXPECT_EQ(dir.Read("kobalwig.hsc"), hsc::FileBytes(entered));
    }
}

TEST_F(HighScoreFile, ASaveThatCannotBeWrittenIsSilent) {
    WHighScore table;
    table.SetDefaults();
    // The folder in this path does not exist. The save must neither create it nor change the table
    // in memory.
    table.SaveToFile(WString(dir.Path("missing/kobalwig.hsc")));
    EXPECT_FALSE(dir.Exists("missing"));
    EXPECT_EQ(hsc::Contents(table), hsc::kDefaults);
}
}  // namespace
