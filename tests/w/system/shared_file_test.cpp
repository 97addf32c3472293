// The pieces that let several programs and users share one file: the lock, the links
// that are followed, the temporary files a killed writer leaves, and the owner kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/w/core/WStringPrinter.h"
#include "tests/w/system/TempDir.h"
#include "w/system/WAtomicFile.h"
#include "w/system/WFileLock.h"
#include "w/system/WOwnedLinks.h"

namespace {
TEST(RemoveLeftTemporaries, RemovesOnlyTheWritersOwnNames) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    // The writer's own names are the file's name, ".tmp-" and exactly eight letters or digits.
    const std::vector<std::string> gone = {"t.hsc.tmp-abcXYZ09", "t.hsc.tmp-00000000"};
    // Near misses of that pattern: no such suffix, three or nine characters in place of eight, a
    // character that is neither letter nor digit, a different file name, one that merely ends in
    // t.hsc, and nothing after the dash.
    const std::vector<std::string> kept = {"t.hsc",
                                           "t.hsc.lock",
                                           "t.hsc.tmp-abc",
                                           "t.hsc.tmp-abcXYZ099",
                                           "t.hsc.tmp-abc!YZ09",
                                           "u.hsc.tmp-abcXYZ09",
                                           "xt.hsc.tmp-abcXYZ09",
                                           "t.hsc.tmp-"};
    for (const auto& names : {gone, kept}) {
        for (const std::string& name : names) {
            dir.Write(name, "x");
        }
    }
    // A link at such a name goes itself; what it leads to stays.
    dir.Write("target", "bleibt");
    // "LinkLink" is eight letters, so the link's name matches like those of the plain files.
    ASSERT_EQ(symlink(dir.Path("target").c_str(), dir.Path("t.hsc.tmp-LinkLink").c_str()), 0);

    // The two files in gone and the link make three.
    EXPECT_EQ(RemoveLeftTemporaries(WString(dir.Path("t.hsc"))), 3);
    std::vector<std::string> expected = kept;
    expected.push_back("target");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Names(), expected);
    EXPECT_EQ(dir.Read("target"), "bleibt");
}

// The folder's lock: one holder at a time, taken again once released, and nothing put
// into the folder for it.
TEST(WFileLock, OnAFolderIsExclusiveAndLeavesNothingBehind) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const WString folder(dir.Path().string());
    {
        const WFileLock first = WFileLock::OnFolder(folder, 0);
        EXPECT_TRUE(first.IsHeld());
        const WFileLock second = WFileLock::OnFolder(folder + "/", 20);
        EXPECT_EQ(second.GetState(), WFileLock::State::Busy) << "two holders at once";
    }
    EXPECT_TRUE(WFileLock::OnFolder(folder, 0).IsHeld()) << "the lock outlived its holder";
    EXPECT_TRUE(dir.Names().empty());
    dir.Write("file", "x");
    EXPECT_EQ(WFileLock::OnFolder(WString(dir.Path("file")), 0).GetState(),
              WFileLock::State::Unusable);
    EXPECT_EQ(WFileLock::OnFolder(WString(dir.Path("missing")), 0).GetState(),
              WFileLock::State::Unusable);
}

// A lock file is only ever one already there: none is made, and a link planted at the
// name never makes us lock some other file.
TEST(WFileLock, OnAnExistingFileNeverMakesOneOrFollowsALink) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    dir.Write("elsewhere", "fremd");
    dir.Write("t.lock", "");
    ASSERT_EQ(symlink(dir.Path("elsewhere").c_str(), dir.Path("l.lock").c_str()), 0);
    ASSERT_EQ(symlink(dir.Path("nowhere").c_str(), dir.Path("d.lock").c_str()), 0);
    ASSERT_EQ(mkfifo(dir.Path("f.lock").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(dir.Path("dir.lock").c_str(), 0755), 0);
    for (const char* name : {"missing.lock", "l.lock", "d.lock", "f.lock", "dir.lock"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WFileLock::OnExistingFile(WString(dir.Path(name)), 0).GetState(),
                  WFileLock::State::Unusable);
    }
    EXPECT_FALSE(dir.Exists("missing.lock"));
    EXPECT_FALSE(dir.Exists("nowhere"));
    const WFileLock held = WFileLock::OnExistingFile(WString(dir.Path("t.lock")), 0);
    EXPECT_TRUE(held.IsHeld());
    EXPECT_EQ(WFileLock::OnExistingFile(WString(dir.Path("t.lock")), 20).GetState(),
              WFileLock::State::Busy);
    EXPECT_TRUE(WFileLock::OnExistingFile(WString(dir.Path("elsewhere")), 0).IsHeld())
        << "the link locked the file it leads to";
}

TEST(FollowOwnedLinks, FollowsOwnLinksHopByHop) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    ASSERT_EQ(mkdir(dir.Path("sub").c_str(), 0700), 0);
    dir.Write("sub/file", "x");
    // The text of a relative link counts from the directory the link is in, not from the current
    // directory, so this one leads to "sub/file" inside dir. The chain below adds a second hop,
    // with an absolute text.
    ASSERT_EQ(symlink("sub/file", dir.Path("relative").c_str()), 0);
    ASSERT_EQ(symlink(dir.Path("relative").c_str(), dir.Path("chain").c_str()), 0);
    ASSERT_EQ(symlink("missing", dir.Path("dangling").c_str()), 0);
    ASSERT_EQ(symlink("loop", dir.Path("loop").c_str()), 0);
    // A link to nothing is still trusted and gives the path it leads to, and a name that does not
    // exist comes back unchanged, so a result need not name an existing file. The loop has no end
    // to report and is refused; its empty target is not compared.
    const struct {
        const char* path;
        bool trusted;
        std::string target;
    } cases[] = {
        {"sub/file", true, dir.Path("sub/file")}, {"relative", true, dir.Path("sub/file")},
        {"chain", true, dir.Path("sub/file")},    {"dangling", true, dir.Path("missing")},
        {"nothing", true, dir.Path("nothing")},   {"loop", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const WOwnedLinkTarget found = FollowOwnedLinks(WString(dir.Path(c.path)));
        EXPECT_EQ(found.trusted, c.trusted);
        if (c.trusted) {
            EXPECT_EQ(found.path, WString(c.target));
        }
    }
}

// Links of another user are not followed, the player's and root's are. The check runs
// in a child as an ordinary user, since the tests run as root.
TEST(FollowOwnedLinks, TrustsOnlyThePlayersAndRootsLinks) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to own links as three users";
    }
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    // The child runs under another user ID and needs search permission on the directory to reach
    // the links at all.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    dir.Write("file", "x");
    for (const char* name : {"player", "root", "stranger"}) {
        ASSERT_EQ(symlink(dir.Path("file").c_str(), dir.Path(name).c_str()), 0);
    }
    // lchown changes the link itself, where chown would change the file behind it. 65534 is the ID
    // the child takes on and 65533 belongs to neither it nor root; the link "root" keeps the ID of
    // its creator, 0.
    ASSERT_EQ(lchown(dir.Path("player").c_str(), 65534, 65534), 0);
    ASSERT_EQ(lchown(dir.Path("stranger").c_str(), 65533, 65533), 0);
    // When root calls setuid, the real, effective and saved IDs all change and there is no way
    // back. A child takes that step so that the test program stays root for the tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group must change first, because after setuid the process may no longer do it. Exit
        // status 3 marks a failed change of IDs and 1 a wrong answer about the links.
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(3);
        }
        const bool right = FollowOwnedLinks(WString(dir.Path("player"))).trusted &&
                           FollowOwnedLinks(WString(dir.Path("root"))).trusted &&
                           !FollowOwnedLinks(WString(dir.Path("stranger"))).trusted;
        // _exit ends the child on the spot. Returning would run TempDir's destructor and the
        // remaining tests a second time, in the copy.
        _exit(right ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Root replacing a player's file gives the new one back to the player, who could not
// write it again otherwise.
TEST(WriteFileAtomically, RootKeepsTheOwnerOfTheFileItReplaces) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    dir.Write("t.hsc", "alt");
    ASSERT_EQ(chown(dir.Path("t.hsc").c_str(), 65534, 65533), 0);
    ASSERT_EQ(chmod(dir.Path("t.hsc").c_str(), 0640), 0);
    EXPECT_EQ(WriteFileAtomically(WString(dir.Path("t.hsc")), "neu"), WAtomicWrite::Replaced);
    struct stat info {};
    ASSERT_EQ(stat(dir.Path("t.hsc").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65533u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Read("t.hsc"), "neu");
}
}  // namespace
