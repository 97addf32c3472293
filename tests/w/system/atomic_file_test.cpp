/*
 * Runs WriteFileAtomically on real files, with a fresh temporary directory for each case, and then
 * looks at the bytes, the mode and the names that are left. A name must end up with either its old
 * contents or the whole new ones, and the writer must leave no temporary file of its own. Where a
 * fault is needed, a ScriptedFileOps is set up before the write and passed in; its list of calls
 * can be read afterwards. The most thorough test records the calls of one successful write, then
 * repeats the write once per recorded call with that call failing.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/w/system/ScriptedFileOps.h"
#include "tests/w/system/TempDir.h"
#include "w/system/WAtomicFile.h"
#include "w/system/WFileOps.h"

namespace {
// Follows symbolic links, so for a link this is the mode of the file it leads to. The mask keeps
// the set-ID and sticky bits as well as the permissions. A failed stat gives 0, which looks the
// same as a file with mode 0.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

const std::string kOld = "old table";
// 3004 bytes: 3000 letters, a NUL and "end". A write that treated the contents as a C string would
// stop at 3000, and the comparison would show it.
const std::string kNew = std::string(3000, 'n') + std::string(1, '\0') + "end";
const std::vector<std::string> kOnlyTheFile = {"t.hsc"};

TEST(WriteFileAtomically, ReplacesTheBytesAndKeepsThePermissions) {
    // 0600 and 0664 lie on either side of the 0644 a new file gets, so a mode that was not taken
    // over from the old file shows up.
    for (const mode_t mode : {0600, 0640, 0664}) {
        TempDir dir;
        ASSERT_TRUE(dir.IsValid());
        dir.Write("t.hsc", kOld);
        ASSERT_EQ(chmod(dir.Path("t.hsc").c_str(), mode), 0);
        EXPECT_EQ(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew), WAtomicWrite::Replaced);
        EXPECT_EQ(dir.Read("t.hsc"), kNew);
        EXPECT_EQ(ModeOf(dir.Path("t.hsc")), mode);
        EXPECT_EQ(dir.Names(), kOnlyTheFile);
    }
}

// The new file keeps the old one's permission bits, but never set-user-ID, set-group-ID
// or sticky, also when the old file is a symbolic link to such a file; the link is
// replaced, the file it leads to keeps its bytes and its mode.
TEST(WriteFileAtomically, KeepsOnlyThePermissionBits) {
    // The kept mode is the old one masked with 0777: 04755 becomes 0755, and 06777 becomes 0777.
    // The last row has no special bits and must come through unchanged.
    const struct {
        mode_t old;
        mode_t kept;
    } cases[] = {{04755, 0755}, {02750, 0750}, {01644, 0644}, {06777, 0777}, {0600, 0600}};
    for (const auto& c : cases) {
        for (const bool linked : {false, true}) {
            std::ostringstream trace;
            trace << std::oct << c.old << (linked ? " through a symbolic link" : "");
            SCOPED_TRACE(trace.str());
            TempDir dir;
            const std::string file = linked ? "target" : "t.hsc";
            dir.Write(file, kOld);
            // Set after the bytes are written, because writing to a file can clear its set-ID
            // bits. In the linked case this is the target's mode, as the link does not exist yet.
            ASSERT_EQ(chmod(dir.Path(file).c_str(), c.old), 0);
            if (linked) {
                ASSERT_EQ(symlink(dir.Path("target").c_str(), dir.Path("t.hsc").c_str()), 0);
            }
            EXPECT_EQ(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew),
                      WAtomicWrite::Replaced);
            // lstat looks at the name itself. With stat, a link that was still there would pass
            // for the regular file it leads to.
            struct stat info {};
            ASSERT_EQ(lstat(dir.Path("t.hsc").c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_mode & 07777, c.kept);
            EXPECT_EQ(dir.Read("t.hsc"), kNew);
            if (linked) {
                EXPECT_EQ(dir.Read("target"), kOld);
                EXPECT_EQ(ModeOf(dir.Path("target")), c.old);
            }
        }
    }
}

TEST(WriteFileAtomically, NewFileGets0644WhateverTheUmask) {
    TempDir dir;
    // Under this mask a file created with 0644 would come out as 0600, so 0644 can only be reached
    // by setting the mode after creation. The mask belongs to the whole process, so it is put back
    // before anything is checked.
    const mode_t oldMask = umask(077);
    const WAtomicWrite written = WriteFileAtomically(WString(dir.Path("t.hsc")), "");
    umask(oldMask);
    EXPECT_EQ(written, WAtomicWrite::Replaced);
    EXPECT_EQ(dir.Read("t.hsc"), "");
    EXPECT_EQ(ModeOf(dir.Path("t.hsc")), 0644u);
}

// Something at a name the writer might use: left behind by a crash, or put there by
// someone who hopes the writer fills or chmods another file through it.
enum class Plant { File, HardLink, SymbolicLink, DanglingLink };

// Puts the chosen obstacle at the full path given. The plain file is written by its bare name
// within the directory; its 10000 bytes are more than the 3004 of kNew, so reuse without
// truncation would leave a tail, and mode 0 differs from the mode expected of the result. Both the
// hard link and the symbolic link lead to "other", whose bytes and mode the test checks later.
void PlantAt(const TempDir& dir, const std::string& path, Plant plant) {
    switch (plant) {
        case Plant::File:
            dir.Write(std::filesystem::path(path).filename().string(), std::string(10000, 'x'));
            chmod(path.c_str(), 0);
            break;
        case Plant::HardLink:
            link(dir.Path("other").c_str(), path.c_str());
            break;
        case Plant::SymbolicLink:
            symlink(dir.Path("other").c_str(), path.c_str());
            break;
        case Plant::DanglingLink:
            symlink(dir.Path("nowhere").c_str(), path.c_str());
            break;
    }
}

// At the old fixed name, and at the very name the writer is about to create, just
// before it does: the write goes through under another name, and the other file keeps
// its bytes and its mode.
TEST(WriteFileAtomically, NeverWritesThroughAFileAlreadyAtATemporaryName) {
    const struct {
        const char* what;
        Plant plant;
    } cases[] = {{"file", Plant::File},
                 {"hard link", Plant::HardLink},
                 {"symbolic link", Plant::SymbolicLink},
                 {"dangling symbolic link", Plant::DanglingLink}};
    for (const auto& c : cases) {
        for (const bool atTheNextName : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (atTheNextName ? " at the next name" : " at .tmp"));
            TempDir dir;
            dir.Write("t.hsc", kOld);
            // The two files get different modes, so a chmod that went through a planted link would
            // turn 0600 into 0640 on "other".
            ASSERT_EQ(chmod(dir.Path("t.hsc").c_str(), 0640), 0);
            dir.Write("other", "other file");
            ASSERT_EQ(chmod(dir.Path("other").c_str(), 0600), 0);
            ScriptedFileOps ops;
            std::string planted = dir.Path("t.hsc.tmp");
            if (atTheNextName) {
                // Runs before each open but acts only on the first one that creates a file.
                // Changing planted makes the condition false from then on, so the writer's next
                // attempt finds its name free. The name is taken from the open itself, so the test
                // need not know how names are chosen.
                ops.beforeOpen = [&](const char* path, int flags) {
                    if ((flags & O_CREAT) != 0 && planted == dir.Path("t.hsc.tmp")) {
                        planted = path;
                        PlantAt(dir, planted, c.plant);
                    }
                };
            } else {
                PlantAt(dir, planted, c.plant);
            }
            EXPECT_EQ(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops),
                      WAtomicWrite::Replaced);
            EXPECT_EQ(dir.Read("t.hsc"), kNew);
            EXPECT_EQ(ModeOf(dir.Path("t.hsc")), 0640u);
            EXPECT_EQ(dir.Read("other"), "other file");
            EXPECT_EQ(ModeOf(dir.Path("other")), 0600u);
            // If the hook never ran, planted still has its first value and the other checks would
            // pass without having tested anything.
            EXPECT_TRUE(!atTheNextName || planted != dir.Path("t.hsc.tmp"))
                << "the writer never tried a name";
            // The planted entry must still be there under its own name, next to the two files; one
            // name more or less is an error. The list is sorted because vectors compare in order.
            std::vector<std::string> expected = {
                "other", "t.hsc", std::filesystem::path(planted).filename().string()};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(dir.Names(), expected)
                << "a temporary file was left, or the planted one went";
        }
    }
}

TEST(WriteFileAtomically, CompletesShortAndInterruptedWrites) {
    TempDir dir;
    ScriptedFileOps ops;
    // With at most 7 bytes a call, the 3004 bytes need at least 430 successful writes, since 429
    // carry only 3003. As every other write is interrupted, starting with the first, each success
    // follows an EINTR that has to be retried from the same position.
    ops.writeLimit = 7;
    ops.interruptWrites = true;
    EXPECT_EQ(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops), WAtomicWrite::Replaced);
    EXPECT_EQ(dir.Read("t.hsc"), kNew);
}

TEST(WriteFileAtomically, GivesUpWhenAWriteMakesNoProgress) {
    TempDir dir;
    dir.Write("t.hsc", kOld);
    ScriptedFileOps ops;
    // A write that returns 0 sets no error, so a loop that only checks for -1 would go on for
    // ever.
    ops.writeNothing = true;
    EXPECT_EQ(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops), WAtomicWrite::Failed);
    EXPECT_EQ(dir.Read("t.hsc"), kOld);
    EXPECT_EQ(dir.Names(), kOnlyTheFile);
}

TEST(WriteFileAtomically, FailsInAMissingDirectory) {
    TempDir dir;
    EXPECT_EQ(WriteFileAtomically(WString(dir.Path("no/t.hsc")), kNew), WAtomicWrite::Failed);
    // An empty path names no file and must fail in the same way.
    EXPECT_EQ(WriteFileAtomically(WString(), kNew), WAtomicWrite::Failed);
}

// Fails each call of a successful write in turn. Until the rename has happened the old
// state must survive untouched; after it only the directory sync is left, and the new
// file must be complete.
TEST(WriteFileAtomically, EveryFailingCallLeavesTheOldFileOrTheCompleteNewOne) {
    for (const bool oldFileExists : {true, false}) {
        SCOPED_TRACE(oldFileExists ? "old file" : "no old file");
        std::vector<std::string> successfulCalls;
        {
            TempDir dir;
            ScriptedFileOps ops;
            // The trial run has no fault and supplies the call names in order. An index into this
            // list is what failCall takes below.
            ASSERT_EQ(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops),
                      WAtomicWrite::Replaced);
            successfulCalls = ops.calls;
        }
        // Guards against a recording so short that the loop below would prove little.
        ASSERT_GE(successfulCalls.size(), 9u);
        std::size_t testedAfterRename = 0;
        for (std::size_t k = 0; k < successfulCalls.size(); ++k) {
            SCOPED_TRACE("call " + std::to_string(k) + ": " + successfulCalls[k]);
            TempDir dir;
            if (oldFileExists) {
                dir.Write("t.hsc", kOld);
                // Not the 0644 of a new file, so the check further down can tell an untouched old
                // file from a recreated one.
                chmod(dir.Path("t.hsc").c_str(), 0640);
            }
            ScriptedFileOps ops;
            ops.failCall = k;
            const WAtomicWrite written = WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops);
            const auto before = successfulCalls.begin() + static_cast<std::ptrdiff_t>(k);
            // Searches only the calls before k, so a failing rename itself counts as not renamed.
            // If rename were call 7, k = 7 would expect Failed and k = 8 ReplacedUnsynced.
            const bool renamed = std::find(successfulCalls.begin(), before, "rename") != before;
            EXPECT_EQ(written, renamed ? WAtomicWrite::ReplacedUnsynced : WAtomicWrite::Failed);
            // The name exists if it was there before or the rename took place; otherwise the
            // directory must be empty.
            EXPECT_EQ(dir.Names(),
                      (oldFileExists || renamed ? kOnlyTheFile : std::vector<std::string>{}))
                << "a temporary file was left";
            if (renamed) {
                ++testedAfterRename;
                EXPECT_EQ(dir.Read("t.hsc"), kNew);
            } else if (oldFileExists) {
                EXPECT_EQ(dir.Read("t.hsc"), kOld);
                EXPECT_EQ(ModeOf(dir.Path("t.hsc")), 0640u);
            } else {
                EXPECT_FALSE(dir.Exists("t.hsc"));
            }
        }
        // Without a call after the rename, the ReplacedUnsynced branch would never be reached and
        // the test would still pass.
        EXPECT_GT(testedAfterRename, 0u) << "no call after the rename was tested";
    }
}
}  // namespace
