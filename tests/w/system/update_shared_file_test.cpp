// One turn at a shared file: what is read, what is written, and what is left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/w/system/ScriptedFileOps.h"
#include "tests/w/system/TempDir.h"
#include "w/system/WFileLock.h"
#include "w/system/WSharedFile.h"

namespace {
constexpr std::size_t kLimit = 4096;

// The contents of the file used here end at its first NUL.
std::size_t FirstNul(std::string_view bytes) {
    const std::size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? nul : nul + 1;
}

class UpdateSharedFileTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.IsValid()); }

    WSharedFile File(const char* name = "t.hsc") const {
        return {WString(dir.Path(name)), {kLimit, FirstNul}, ".lock"};
    }
    // An update that appends "+" before the NUL, recording what it was given.
    WSharedFileUpdate Append(WFileOps& ops, const WSharedFile& file) {
        return UpdateSharedFile(file, 0, Appending(), ops);
    }
    WSharedFileUpdate Append(const WSharedFile& file) {
        WFileOps system;
        return Append(system, file);
    }
    WSharedFileTransform Appending() {
        return [this](const WFileContents& current) {
            seen.push_back(current);
            std::string bytes = current.bytes.empty() ? std::string(1, '\0') : current.bytes;
            // A "+" before the last byte. Not with insert: GCC 12 at -O3 warns of an
            // overlap there that cannot happen (-Wrestrict).
            const char last = bytes.back();
            bytes.back() = '+';
            bytes.push_back(last);
            return bytes;
        };
    }
    ino_t Inode(const char* name = "t.hsc") const {
        struct stat info {};
        return lstat(dir.Path(name).c_str(), &info) == 0 ? info.st_ino : 0;
    }

    TempDir dir;
    std::vector<WFileContents> seen;
};

TEST_F(UpdateSharedFileTest, ReadsOnceTheStartItsFormatTakesAndReplacesTheFile) {
    dir.Write("t.hsc", std::string("alt\0danach", 10));
    ScriptedFileOps ops;
    EXPECT_EQ(Append(ops, File()), WSharedFileUpdate::Written);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].outcome, WReadOutcome::Read);
    EXPECT_EQ(seen[0].bytes, std::string("alt\0", 4));
    EXPECT_EQ(dir.Read("t.hsc"), std::string("alt+\0", 5));
    EXPECT_EQ(std::count(ops.calls.begin(), ops.calls.end(), "read"), 1);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"t.hsc"}) << "something was left beside it";
}

TEST_F(UpdateSharedFileTest, AMissingFileIsMade) {
    EXPECT_EQ(Append(File()), WSharedFileUpdate::Written);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].outcome, WReadOutcome::Missing);
    EXPECT_EQ(dir.Read("t.hsc"), std::string("+\0", 2));
}

// What the file holds already is not written again: no temporary file, no rename, the
// same file. A file that goes on past its contents is not what the update makes, and is
// replaced without what followed them.
TEST_F(UpdateSharedFileTest, BytesThatAreThereAlreadyAreNotWritten) {
    const auto same = [](const WFileContents& current) { return current.bytes; };
    dir.Write("t.hsc", std::string("gleich\0", 7));
    const ino_t before = Inode();
    ScriptedFileOps ops;
    EXPECT_EQ(UpdateSharedFile(File(), 0, same, ops), WSharedFileUpdate::Unchanged);
    EXPECT_EQ(Inode(), before);
    EXPECT_EQ(dir.Read("t.hsc"), std::string("gleich\0", 7));
    for (const char* call : {"rename", "write", "fsync"}) {
        EXPECT_EQ(std::count(ops.calls.begin(), ops.calls.end(), call), 0) << call;
    }
    dir.Write("t.hsc", std::string("gleich\0rest", 11));
    EXPECT_EQ(UpdateSharedFile(File(), 0, same), WSharedFileUpdate::Written);
    EXPECT_EQ(dir.Read("t.hsc"), std::string("gleich\0", 7));
}

// Under the lock no other writer runs, so every temporary file there is a killed
// writer's; the turn removes them, and only those.
TEST_F(UpdateSharedFileTest, RemovesTheTemporaryFilesThatKilledWritersLeft) {
    dir.Write("t.hsc", std::string("alt\0", 4));
    dir.Write("t.hsc.tmp-abcXYZ09", "halb");
    dir.Write("t.hsc.tmp-00000000", "");
    dir.Write("t.hsc.tmp-kurz", "bleibt");
    EXPECT_EQ(Append(File()), WSharedFileUpdate::Written);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"t.hsc", "t.hsc.tmp-kurz"}));
}

// A link that a loop makes, or another user's, may lead anywhere: the file is neither
// read nor replaced, and nothing is put beside it.
TEST_F(UpdateSharedFileTest, AnUntrustedLinkIsLeftAlone) {
    ASSERT_EQ(symlink("t.hsc", dir.Path("t.hsc").c_str()), 0);
    EXPECT_EQ(Append(File()), WSharedFileUpdate::Untrusted);
    EXPECT_TRUE(seen.empty()) << "the link was read";
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"t.hsc"});
}

TEST_F(UpdateSharedFileTest, AnotherUsersLinkIsLeftAlone) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to own a link as another user";
    }
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    dir.Write("target", std::string("geheim\0", 7));
    ASSERT_EQ(symlink(dir.Path("target").c_str(), dir.Path("t.hsc").c_str()), 0);
    ASSERT_EQ(lchown(dir.Path("t.hsc").c_str(), 65533, 65533), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(3);
        }
        _exit(Append(File()) == WSharedFileUpdate::Untrusted && seen.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(dir.Read("target"), std::string("geheim\0", 7));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"t.hsc", "target"}));
}

// The user's own link: the file it leads to is replaced, and the link stays.
TEST_F(UpdateSharedFileTest, WritesThroughTheUsersOwnLink) {
    ASSERT_EQ(mkdir(dir.Path("sub").c_str(), 0700), 0);
    dir.Write("sub/t.hsc", std::string("alt\0", 4));
    ASSERT_EQ(symlink("sub/t.hsc", dir.Path("t.hsc").c_str()), 0);
    EXPECT_EQ(Append(File()), WSharedFileUpdate::Written);
    char target[64] = {};
    ASSERT_GT(readlink(dir.Path("t.hsc").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "sub/t.hsc");
    EXPECT_EQ(dir.Read("sub/t.hsc"), std::string("alt+\0", 5));
}

TEST_F(UpdateSharedFileTest, SomethingThatGivesNoContentsIsNeverReplaced) {
    ASSERT_EQ(mkdir(dir.Path("t.hsc").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(dir.Path("f.hsc").c_str(), 0644), 0);
    for (const char* name : {"t.hsc", "f.hsc"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Append(File(name)), WSharedFileUpdate::Unreadable);
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"f.hsc", "t.hsc"}));
}

TEST_F(UpdateSharedFileTest, AFailedWriteLeavesTheOldFile) {
    dir.Write("t.hsc", std::string("alt\0", 4));
    ScriptedFileOps ops;
    ops.beforeOpen = [&ops](const char*, int flags) {
        if ((flags & O_CREAT) != 0) {
            ops.failCall = ops.calls.size();
            ops.failErrno = ENOSPC;
        }
    };
    EXPECT_EQ(Append(ops, File()), WSharedFileUpdate::NotWritten);
    EXPECT_EQ(dir.Read("t.hsc"), std::string("alt\0", 4));
}

// Another writer's turn, on the folder or on the lock file that older writers take:
// nothing is read or written until it is over.
TEST_F(UpdateSharedFileTest, WaitsItsTurnBehindTheFoldersLockAndAnOlderWritersLockFile) {
    dir.Write("t.hsc", std::string("alt\0", 4));
    dir.Write("t.hsc.lock", "");
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "the folder" : "the older writer's lock file");
        seen.clear();
        {
            const WFileLock other =
                folder ? WFileLock::OnFolder(WString(dir.Path().string()), 0)
                       : WFileLock::OnExistingFile(WString(dir.Path("t.hsc.lock")), 0);
            ASSERT_TRUE(other.IsHeld());
            EXPECT_EQ(Append(File()), WSharedFileUpdate::Busy);
            EXPECT_TRUE(seen.empty()) << "read while another writer had its turn";
            EXPECT_EQ(dir.Read("t.hsc"), std::string("alt\0", 4));
        }
        EXPECT_EQ(Append(File()), WSharedFileUpdate::Written);
        dir.Write("t.hsc", std::string("alt\0", 4));
    }
}

// Whatever another user of the folder puts at the older lock file's name, our turns go
// on: it is locked only when it is a regular file that may be opened, and never made.
TEST_F(UpdateSharedFileTest, AnUnusableOlderLockFileIsPassedOver) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the lock file to another user";
    }
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    const struct {
        const char* what;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"directory", [](const std::string& at) { mkdir(at.c_str(), 0755); }},
        {"FIFO", [](const std::string& at) { mkfifo(at.c_str(), 0644); }},
        {"symbolic link", [](const std::string& at) { symlink("/etc/hostname", at.c_str()); }},
        {"another user's private file",
         [](const std::string& at) {
             close(open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
             chown(at.c_str(), 65533, 65533);
         }},
        {"nothing", [](const std::string&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string lock = dir.Path("t.hsc.lock");
        std::filesystem::remove_all(lock);
        c.plant(lock);
        struct stat before {};
        const bool planted = lstat(lock.c_str(), &before) == 0;
        dir.Write("t.hsc", std::string("alt\0", 4));
        ASSERT_EQ(chown(dir.Path("t.hsc").c_str(), 65534, 65534), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) {
                _exit(3);
            }
            _exit(static_cast<int>(Append(File())));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(WSharedFileUpdate::Written));
        EXPECT_EQ(dir.Read("t.hsc"), std::string("alt+\0", 5));
        struct stat after {};
        EXPECT_EQ(lstat(lock.c_str(), &after) == 0, planted) << "the lock file was made";
        if (planted) {
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
    }
}
}  // namespace
