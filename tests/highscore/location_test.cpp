/*
 * Runs a small program that uses the table as a child process and checks that it keeps its file
 * beside its own executable, not in the directory it is started from. SetUp copies the program
 * into its folder and puts a decoy file into the start directory; each test then checks the
 * printed places, the file beside the program and that the decoy is unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/highscore/ChildProcess.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/w/system/TempDir.h"

namespace fs = std::filesystem;

namespace {
std::string Lines(const hsc::Table& table) {
    std::string out;
    for (const auto& [name, score] : table) {
        out += "||| " + name + " |||\t" + score + "\n";
    }
    return out;
}

// The program lies in a directory of its own, with a path long enough to need more
// than a small buffer, and is started from another directory that holds a decoy file.
class HighScoreLocation : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.IsValid());
        programDir = root.Path() / "spiele";
        // Twelve folders of 27 characters and a slash each add 336 characters to the path.
        for (int i = 0; i < 12; ++i) {
            programDir /= "ein-recht-langer-ordnername";
        }
        fs::create_directories(programDir);
        fs::create_directories(root.Path() / "anderswo");
        fs::copy_file(HSC_TOOL, programDir / "kobalwig");
        root.Write("anderswo/kobalwig.hsc", kDecoy);
    }

    ChildResult Run(std::vector<std::string> args = {}) {
        return RunProgram((programDir / "kobalwig").string(), std::move(args),
                          root.Path("anderswo"));
    }
    std::string HscFile() const { return (programDir / "kobalwig.hsc").string(); }

    // The length, 6 bytes and 9, is given because the string would otherwise end at the first NUL.
    const std::string kDecoy = std::string(
        "decoy\0"
        "1 punkte\0",
        15);
    TempDir root;
    fs::path programDir;
};

TEST_F(HighScoreLocation, WithoutAFileTheDefaultsAreWrittenBesideTheProgram) {
    const ChildResult result = Run();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, Lines(hsc::kDefaults));
    EXPECT_EQ(root.Read(fs::relative(HscFile(), root.Path()).string()),
              hsc::FileBytes(hsc::kDefaults));
    EXPECT_EQ(root.Read("anderswo/kobalwig.hsc"), kDecoy);
    EXPECT_FALSE(root.Exists("anderswo/kobalwig.hsc.tmp"));
}

TEST_F(HighScoreLocation, TheFileBesideTheProgramIsReadAndWritten) {
    hsc::Table mine = hsc::kDefaults;
    mine[0] = {"meins", "120 punkte "};
    const std::string relative = fs::relative(HscFile(), root.Path()).string();
    root.Write(relative, hsc::FileBytes(mine));

    const ChildResult result = Run({"neu", "130"});
    EXPECT_EQ(result.exitCode, 0);
    hsc::Table expected = mine;
    // The program inserts at place 1, so the rest moves down one and the old place 9 is lost. The
    // ranges overlap, which is why the copy runs from the back.
    std::copy_backward(expected.begin(), expected.end() - 1, expected.end());
    expected[0] = {"neu", "130 punkte "};
    EXPECT_EQ(result.output, Lines(expected));
    EXPECT_EQ(root.Read(relative), hsc::FileBytes(expected));
    EXPECT_EQ(root.Read("anderswo/kobalwig.hsc"), kDecoy);
}
}  // namespace
