#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

// The file system calls that a careful write needs, with the system's own conventions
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
    virtual int Fchmod(int fd, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
};
