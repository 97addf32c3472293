/*
 * Passes each call straight to the system function behind it and hands back the result as it
 * comes, leaving errno as that function set it.
 */
#include "w/system/WFileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int WFileOps::Stat(const char* path, struct stat* info) {
    return ::stat(path, info);
}

int WFileOps::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int WFileOps::Fstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}

ssize_t WFileOps::Read(int fd, void* data, std::size_t size) {
    return ::read(fd, data, size);
}

int WFileOps::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int WFileOps::Fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

// Plain access would judge by the real ids, which differ from the effective ones in a set-user-id
// program.
int WFileOps::Access(const char* path, int mode) {
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

ssize_t WFileOps::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int WFileOps::Fsync(int fd) {
    return ::fsync(fd);
}

// Not for RetryInterrupted: Linux frees the descriptor even on EINTR, and a second close could hit
// a reused number.
int WFileOps::Close(int fd) {
    return ::close(fd);
}

int WFileOps::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int WFileOps::Unlink(const char* path) {
    return ::unlink(path);
}
