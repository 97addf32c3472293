#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

// The file system calls that a careful read and write need, with the system's own conventions
// (-1 and errno on failure). The base class makes the real calls; a test derives from it
// to make any one of them fail or fall short.
class WFileOps {
  public:
    WFileOps() = default;
    WFileOps(const WFileOps&) = delete;
    WFileOps& operator=(const WFileOps&) = delete;
    virtual ~WFileOps() = default;

    virtual int Stat(const char* path, struct stat* info);
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual int Fstat(int fd, struct stat* info);
    virtual ssize_t Read(int fd, void* data, std::size_t size);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    // faccessat with the effective ids.
    virtual int Access(const char* path, int mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
};

// Repeats a call that a signal interrupted (-1 with EINTR) until it gives another result.
template <class Call>
auto RetryInterrupted(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}
