/*
 * Checks that the path found for the running program leads to this test binary, and that the
 * program name is the last part of a path with its first letter raised.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "w/system/WExecutable.h"
#include "w/system/WProgramName.h"

namespace {
TEST(GetExecutablePath, NamesTheRunningTestProgram) {
    const WString path = GetExecutablePath();
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(path[0], '/');
    // Both sides are made canonical, so a symbolic link or a dot part in either path makes no
    // difference.
    EXPECT_EQ(std::filesystem::canonical(std::string(path.View())),
              std::filesystem::canonical(KOBALWIG_TEST_BINARY));
}
}  // namespace

namespace {
TEST(WProgramName, IsTheExecutablesNameAsAClass) {
    struct Case {
        const char* path;
        const char* name;
    };
    // An ending such as ".bin" stays, and a leading digit has no upper case. After a final slash
    // the last part is empty, and so is the name.
    const Case cases[] = {
        {"/usr/games/kobalwig", "Kobalwig"},
        {"/tmp/x/kobalwig.bin", "Kobalwig.bin"},
        {"/opt/Kobalwig", "Kobalwig"},
        {"/opt/9lives", "9lives"},
        {"kobalwig", "Kobalwig"},
        {"/opt/", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(WProgramNameOf(WString(c.path)).View()), c.name) << c.path;
}

TEST(WProgramName, NamesTheRunningTestProgram) {
    const std::string name(WProgramName().View());
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
    // The first letter is left out because its case may differ from the file's.
    EXPECT_NE(std::string(KOBALWIG_TEST_BINARY).find(name.substr(1)), std::string::npos) << name;
}
}  // namespace
