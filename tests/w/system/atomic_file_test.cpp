#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "tests/w/system/TempDir.h"
#include "w/system/WAtomicFile.h"
#include "w/system/WFileOps.h"

namespace {
// Makes the real calls and records them; can make one call fail, cut writes short and
// interrupt them.
class ScriptedFileOps : public WFileOps {
  public:
    std::vector<std::string> calls;
    std::optional<std::size_t> failCall;
    std::size_t writeLimit = 0;  // 0: no limit
    bool interruptWrites = false;
    bool writeNothing = false;

    int Stat(const char* path, struct stat* info) override {
        return Fails("stat") ? -1 : WFileOps::Stat(path, info);
    }
    int Open(const char* path, int flags, mode_t mode) override {
        return Fails("open") ? -1 : WFileOps::Open(path, flags, mode);
    }
    int Fchmod(int fd, mode_t mode) override {
        return Fails("fchmod") ? -1 : WFileOps::Fchmod(fd, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (Fails("write")) {
            return -1;
        }
        if (interruptWrites && (interrupted_ = !interrupted_)) {
            errno = EINTR;
            return -1;
        }
        if (writeNothing) {
            return 0;
        }
        return WFileOps::Write(fd, data, writeLimit > 0 && size > writeLimit ? writeLimit : size);
    }
    int Fsync(int fd) override { return Fails("fsync") ? -1 : WFileOps::Fsync(fd); }
    // A failing close still releases the descriptor, as Linux does.
    int Close(int fd) override {
        const bool fails = Fails("close");
        const int result = WFileOps::Close(fd);
        return fails ? -1 : result;
    }
    int Rename(const char* from, const char* to) override {
        return Fails("rename") ? -1 : WFileOps::Rename(from, to);
    }
    int Unlink(const char* path) override { return Fails("unlink") ? -1 : WFileOps::Unlink(path); }

  private:
    bool interrupted_ = false;

    bool Fails(const char* call) {
        calls.emplace_back(call);
        if (failCall && *failCall == calls.size() - 1) {
            errno = EIO;
            return true;
        }
        return false;
    }
};

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

const std::string kOld = "old table";
const std::string kNew = std::string(3000, 'n') + std::string(1, '\0') + "end";

TEST(WriteFileAtomically, ReplacesTheBytesAndKeepsThePermissions) {
    for (const mode_t mode : {0600, 0640, 0664}) {
        TempDir dir;
        ASSERT_TRUE(dir.IsValid());
        dir.Write("t.hsc", kOld);
        ASSERT_EQ(chmod(dir.Path("t.hsc").c_str(), mode), 0);
        EXPECT_TRUE(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew));
        EXPECT_EQ(dir.Read("t.hsc"), kNew);
        EXPECT_EQ(ModeOf(dir.Path("t.hsc")), mode);
        EXPECT_FALSE(dir.Exists("t.hsc.tmp"));
    }
}

TEST(WriteFileAtomically, NewFileGets0644WhateverTheUmask) {
    TempDir dir;
    const mode_t oldMask = umask(077);
    const bool written = WriteFileAtomically(WString(dir.Path("t.hsc")), "");
    umask(oldMask);
    EXPECT_TRUE(written);
    EXPECT_EQ(dir.Read("t.hsc"), "");
    EXPECT_EQ(ModeOf(dir.Path("t.hsc")), 0644u);
}

TEST(WriteFileAtomically, ALeftoverTemporaryFileDoesNotBlock) {
    TempDir dir;
    dir.Write("t.hsc", kOld);
    dir.Write("t.hsc.tmp", std::string(10000, 'x'));
    ASSERT_EQ(chmod(dir.Path("t.hsc.tmp").c_str(), 0), 0);
    EXPECT_TRUE(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew));
    EXPECT_EQ(dir.Read("t.hsc"), kNew);
    EXPECT_EQ(ModeOf(dir.Path("t.hsc")), 0644u);
    EXPECT_FALSE(dir.Exists("t.hsc.tmp"));
}

TEST(WriteFileAtomically, CompletesShortAndInterruptedWrites) {
    TempDir dir;
    ScriptedFileOps ops;
    ops.writeLimit = 7;
    ops.interruptWrites = true;
    EXPECT_TRUE(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops));
    EXPECT_EQ(dir.Read("t.hsc"), kNew);
}

TEST(WriteFileAtomically, GivesUpWhenAWriteMakesNoProgress) {
    TempDir dir;
    dir.Write("t.hsc", kOld);
    ScriptedFileOps ops;
    ops.writeNothing = true;
    EXPECT_FALSE(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops));
    EXPECT_EQ(dir.Read("t.hsc"), kOld);
    EXPECT_FALSE(dir.Exists("t.hsc.tmp"));
}

TEST(WriteFileAtomically, FailsInAMissingDirectory) {
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(WString(dir.Path("no/t.hsc")), kNew));
    EXPECT_FALSE(WriteFileAtomically(WString(), kNew));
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
            ASSERT_TRUE(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops));
            successfulCalls = ops.calls;
        }
        ASSERT_GE(successfulCalls.size(), 9u);
        std::size_t testedAfterRename = 0;
        for (std::size_t k = 0; k < successfulCalls.size(); ++k) {
            SCOPED_TRACE("call " + std::to_string(k) + ": " + successfulCalls[k]);
            TempDir dir;
            if (oldFileExists) {
                dir.Write("t.hsc", kOld);
                chmod(dir.Path("t.hsc").c_str(), 0640);
            }
            ScriptedFileOps ops;
            ops.failCall = k;
            EXPECT_FALSE(WriteFileAtomically(WString(dir.Path("t.hsc")), kNew, ops));
            EXPECT_FALSE(dir.Exists("t.hsc.tmp"));
            const auto before = successfulCalls.begin() + static_cast<std::ptrdiff_t>(k);
            if (std::find(successfulCalls.begin(), before, "rename") != before) {
                ++testedAfterRename;
                EXPECT_EQ(dir.Read("t.hsc"), kNew);
            } else if (oldFileExists) {
                EXPECT_EQ(dir.Read("t.hsc"), kOld);
                EXPECT_EQ(ModeOf(dir.Path("t.hsc")), 0640u);
            } else {
                EXPECT_FALSE(dir.Exists("t.hsc"));
            }
        }
        EXPECT_GT(testedAfterRename, 0u) << "no call after the rename was tested";
    }
}
}  // namespace
