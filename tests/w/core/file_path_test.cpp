/*
 * Splits path texts into directory, file name and extension, and replaces single parts of a path.
 * The full text is compared as well, so no byte may get lost between splitting and joining.
 */
#include <gtest/gtest.h>

#include "tests/w/core/WStringPrinter.h"
#include "w/core/WFilePath.h"

namespace {
struct PathCase {
    const char* full;
    const char* directory;
    const char* fileName;
    const char* extension;
};

TEST(WFilePath, SplitsAndJoinsAgain) {
    // The extension starts at the last dot after the last slash, so "/a.b/c" has none. A dot that
    // begins the name does not count: ".profile" is all name, while ".config.bak" splits at its
    // second dot.
    const PathCase cases[] = {
        {"/opt/kob/kobalwig", "/opt/kob/", "kobalwig", ""},
        {"/a/b.tar.gz", "/a/", "b.tar", ".gz"},
        {"kobalwig.hsc", "", "kobalwig", ".hsc"},
        {"rel/dir/name.ext", "rel/dir/", "name", ".ext"},
        {"/a.b/c", "/a.b/", "c", ""},
        {"/home/u/.profile", "/home/u/", ".profile", ""},
        {"/home/u/.config.bak", "/home/u/", ".config", ".bak"},
        {"/a/file.", "/a/", "file", "."},
        {"/a/b/", "/a/b/", "", ""},
        {"/", "/", "", ""},
        {"", "", "", ""},
        {"C:\\Spiele\\kobalwig.exe", "", "C:\\Spiele\\kobalwig", ".exe"},
        {"/spiele/gr\xF6\xDF"
         "e/k b.hsc",
         "/spiele/gr\xF6\xDF"
         "e/",
         "k b", ".hsc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        const WFilePath path{WString(c.full)};
        // The drive stays empty even for the row with "C:", whose backslashes do not separate
        // directories either.
        EXPECT_EQ(path.GetDrive(), WString());
        EXPECT_EQ(path.GetDirectory(), WString(c.directory));
        EXPECT_EQ(path.GetFileName(), WString(c.fileName));
        EXPECT_EQ(path.GetExtension(), WString(c.extension));
        EXPECT_EQ(path.GetFullPath(), WString(c.full));
    }
}

TEST(WFilePath, ReplacesPartsOfThePath) {
    for (const char* executable : {"/opt/kob/kobalwig", "/opt/kob/kobalwig.bin"}) {
        WFilePath path{WString(executable)};
        path.SetFileName("kobalwig");
        // Replaces ".bin" in the second path and adds an extension to the first, so both end up
        // the same.
        path.SetExtension(".hsc");
        EXPECT_EQ(path.GetFullPath(), WString("/opt/kob/kobalwig.hsc"));
    }
    WFilePath path{WString("/x/y.z")};
    path.SetDrive("C:");
    path.SetDirectory("/spiele/");
    EXPECT_EQ(path.GetFullPath(), WString("C:/spiele/y.z"));
}
}  // namespace
