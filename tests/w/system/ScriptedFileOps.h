#pragma once

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "w/system/WFileOps.h"

// Makes the real calls and records them; can make one call fail, cut writes short,
// interrupt them, and run something just before a file is opened.
class ScriptedFileOps : public WFileOps {
  public:
    std::vector<std::string> calls;
    std::optional<std::size_t> failCall;
    int failErrno = EIO;
    std::size_t writeLimit = 0;  // 0: no limit
    bool interruptWrites = false;
    bool writeNothing = false;
    bool readForever = false;  // every read gives a full buffer, as a growing file might
    // Runs before each open with the path and flags, as another process might.
    std::function<void(const char* path, int flags)> beforeOpen;

    int Stat(const char* path, struct stat* info) override {
        return Fails("stat") ? -1 : WFileOps::Stat(path, info);
    }
    int Open(const char* path, int flags, mode_t mode) override {
        if (beforeOpen) {
            beforeOpen(path, flags);
        }
        return Fails("open") ? -1 : WFileOps::Open(path, flags, mode);
    }
    int Fstat(int fd, struct stat* info) override {
        return Fails("fstat") ? -1 : WFileOps::Fstat(fd, info);
    }
    ssize_t Read(int fd, void* data, std::size_t size) override {
        if (Fails("read")) {
            return -1;
        }
        if (readForever) {
            std::memset(data, 'g', size);
            return static_cast<ssize_t>(size);
        }
        return WFileOps::Read(fd, data, size);
    }
    int Fchmod(int fd, mode_t mode) override {
        return Fails("fchmod") ? -1 : WFileOps::Fchmod(fd, mode);
    }
    int Fchown(int fd, uid_t owner, gid_t group) override {
        return Fails("fchown") ? -1 : WFileOps::Fchown(fd, owner, group);
    }
    int Access(const char* path, int mode) override {
        return Fails("access") ? -1 : WFileOps::Access(path, mode);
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
            errno = failErrno;
            return true;
        }
        return false;
    }
};
